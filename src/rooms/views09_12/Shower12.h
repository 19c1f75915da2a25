#pragma once

#include "scene/CloseUp.h"

/// The shower beside the bath, with its rack.
class Shower12 final : public Screen<Shower12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shower12.csb";

    void loadLayer() override;

private:
    void build() override;
};
