#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four digits from the mended mirror, in the order of the marks behind the stools.
class WashbasinRightInput4 final : public DialLock<WashbasinRightInput4, Answers::WashbasinRightInput4> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRightInput4.csb";

    WashbasinRightInput4() : DialLock(Conditions::WashbasinRightUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::Mirror); }
};
