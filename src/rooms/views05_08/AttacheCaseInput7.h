#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four hot-pot ingredients, in the order of the pot's sections. Once set, a bar never goes blank again.
class AttacheCaseInput7 final : public BarLock<AttacheCaseInput7, Answers::AttacheCaseInput7, 0, 4, 1> {
public:
    static constexpr auto LAYER_NAME = "AttacheCaseInput7.csb";

    AttacheCaseInput7() : BarLock(Conditions::AttacheCaseUnlocked) {}
};
