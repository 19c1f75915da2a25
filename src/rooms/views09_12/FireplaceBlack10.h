#pragma once

#include "scene/CloseUp.h"

/// The fireplace, put out: the hanger lies in the ashes.
class FireplaceBlack10 final : public Screen<FireplaceBlack10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlack10.csb";

private:
    void build() override { offers(Items::Hanger, "obj"); }
};
