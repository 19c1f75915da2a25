#pragma once

#include "core/Progress.h"
#include "scene/ObjectLayer.h"

/// The lock of a drawer or a container: a close-up of its own, after which the thing springs open once by itself.
struct Gate {
    std::function<bool()> isUnlocked;
    /// Records that the thing has sprung open.
    Conditions opened;
    std::function<engine::Ref<ObjectLayer>()> lock;

    /// True once: at the first look after the unlocking.
    bool springs() const {
        if (!isUnlocked() || done(opened)) {
            return false;
        }
        complete(opened);
        return true;
    }
};

template <class Lock>
Gate lockedBy(Conditions unlocked, Conditions opened) {
    return {[unlocked] { return done(unlocked); }, opened, &Lock::create};
}

template <class Keyhole>
Gate lockedBy(Items key, Conditions opened) {
    return {[key] { return used(key); }, opened, &Keyhole::create};
}
