#pragma once

#include "scene/CloseUp.h"

/// The corridor behind the curtain: closet, entrance door, toilet and the water heater's panel.
class Corridor3 final : public Screen<Corridor3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Corridor3.csb";

    void loadLayer() override;

private:
    void build() override;
};
