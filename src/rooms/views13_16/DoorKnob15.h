#pragma once

#include "scene/CloseUp.h"

/// The card reader of the door to the dining room. The card slides in, and the reader leaves in the dark.
class DoorKnob15 final : public Screen<DoorKnob15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorKnob15.csb";

private:
    void build() override;
    void unlock();
};
