#pragma once

#include "scene/CloseUp.h"

/// The door's lock, whose knob turns under the finger and springs back.
class DoorKey3 final : public Screen<DoorKey3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorKey3.csb";

private:
    void build() override;
};
