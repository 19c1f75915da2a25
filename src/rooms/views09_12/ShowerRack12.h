#pragma once

#include "scene/CloseUp.h"

/// The shower's rack, where the soap lies.
class ShowerRack12 final : public Screen<ShowerRack12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShowerRack12.csb";

private:
    void build() override { offers(Items::Soap, "item"); }
};
