#pragma once

#include "rooms/mechanisms/HeldItem.h"
#include "scene/CloseUp.h"
#include "scene/MemoManager.h"
#include "scene/SwipeHold.h"

/// A mirror to which an item can be held up: while it is selected, its picture leaves the bar and follows the finger.
class MirrorCloseUp : public CloseUp {
public:
    void update(float seconds) override;
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override { touch(point); }
    void touchEnded(engine::Vec2 /*point*/) override { held_->letGo(); }

protected:
    /// The picture lies `grip` from the finger, in the space of its parent.
    MirrorCloseUp(Items item, const char* picture, engine::Vec2 grip = {})
        : item_(item), picture_(picture), grip_(grip) {}
    void init() override;

    /// Runs in every step in which the item is held up. The place is in the space of the picture's parent.
    virtual void onHeldAt(engine::Vec2 place) = 0;

private:
    Items item_;
    const char* picture_;
    engine::Vec2 grip_;
    std::optional<HeldItem> held_;
    SwipeHold swipeHold_;
    MemoManager::Hold memoHold_;
};
