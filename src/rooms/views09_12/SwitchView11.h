#pragma once

#include "scene/CloseUp.h"

/// The corridor's wall by the door: the panel of the room's switches, and the water heater's.
class SwitchView11 final : public Screen<SwitchView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SwitchView11.csb";

    void loadLayer() override;

private:
    void build() override;
};
