#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// The four foods of the New Year box, in the order of the numbered bowls on the set-meal trays.
class OsechiInput5 final : public BarLock<OsechiInput5, Answers::OsechiInput5, 0, 4, 1> {
public:
    static constexpr auto LAYER_NAME = "OsechiInput5.csb";

    OsechiInput5() : BarLock(Conditions::OsechiUnlocked) {}
};
