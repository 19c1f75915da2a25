/*
 * Wires a tap on the peephole to a zoom that leads into the hall's close-up.
 */
#pragma once

#include "rooms/views01_04/DoorBinoculars3.h"
#include "scene/CloseUp.h"

/// The peephole.
class DoorHole3 final : public Screen<DoorHole3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorHole3.csb";

private:
    void build() override {
        onTap("touch", [this] { zoomInto<DoorBinoculars3>(); });
    }
};
