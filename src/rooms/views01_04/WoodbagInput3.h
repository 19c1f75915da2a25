#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three dials for the number on the emptied cola bottle.
class WoodbagInput3 final : public DialLock<WoodbagInput3, Answers::WoodbagInput3> {
public:
    static constexpr auto LAYER_NAME = "WoodbagInput3.csb";

    WoodbagInput3() : DialLock(Conditions::WoodbagUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::BottleOpener) && used(Items::Glass); }
};
