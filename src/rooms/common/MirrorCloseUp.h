#pragma once

#include "scene/CloseUp.h"
#include "scene/MemoManager.h"
#include "scene/SwipeHold.h"

/// A mirror to which an item can be held up: while it is selected, its picture leaves the bar and follows the finger.
class MirrorCloseUp : public CloseUp {
public:
    ~MirrorCloseUp() override;

    void update(float seconds) override;
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override { touch(point); }
    void touchEnded(engine::Vec2 /*point*/) override { finger_.reset(); }

protected:
    MirrorCloseUp(Items item, const char* picture) : item_(item), picture_(picture) {}
    void init() override;

    /// Runs in every step in which the item is held up. The place is in the space of "front".
    virtual void onHeldAt(engine::Vec2 place) = 0;

private:
    bool isHeldUp() const;

    Items item_;
    const char* picture_;
    std::optional<engine::Vec2> finger_;
    SwipeHold swipeHold_;
    MemoManager::Hold memoHold_;
};
