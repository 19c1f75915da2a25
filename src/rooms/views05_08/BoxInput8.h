#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three number wheels on the chef's box, for the digits under the emptied juice.
class BoxInput8 final : public DialLock<BoxInput8, Answers::BoxInput8> {
public:
    static constexpr auto LAYER_NAME = "BoxInput8.csb";

    BoxInput8() : DialLock(Conditions::DiningBoxUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::Straw); }
};
