#pragma once

#include "scene/CloseUp.h"

/// The card lock of the door. The card opens it, and the game ends beyond.
class DoorKey11 final : public Screen<DoorKey11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorKey11.csb";

private:
    void build() override;
    void unlock();
    void escape();
};
