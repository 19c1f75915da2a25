#pragma once

#include "engine/DrawNode.h"
#include "rooms/mechanisms/HeldItem.h"
#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// A paper that is rubbed with a held pen over the box of "base/paper", until it is done: one for each stroke, and the
/// seconds of pen on paper. The pen's picture is "action". Strokes start afresh at each visit.
class Rubbing : public CloseUp {
public:
    bool canMix() override { return false; }
    void update(float seconds) override;
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

protected:
    /// `grip` is where the finger lies from the pen's picture; `edge` says whether a stroke in from the right edge
    /// may still open the memo pad.
    Rubbing(Items pen, engine::Vec2 grip, SwipeHold::Edge edge) : swipeHold_(edge), penItem_(pen), grip_(grip) {}
    void init() override;
    /// The rubbing is done, and the pen used up.
    virtual void finish() = 0;
    /// Writes each point of the finger, in the space of "base", to the log.
    void logTrace() { logsTrace_ = true; }

private:
    bool penDown() const;
    /// The finger, from world space to the paper's.
    engine::Vec2 onPaper(engine::Vec2 point) const;
    void complete();

    SwipeHold swipeHold_;
    Items penItem_;
    engine::Vec2 grip_;
    std::optional<HeldItem> pen_;
    /// Where the pen draws, in the space of "base".
    engine::Rect box_;
    engine::DrawNode* ink_ = nullptr;
    /// The finger's previous point inside the box, in the space of "base".
    std::optional<engine::Vec2> last_;
    engine::Vec2 start_;
    bool dragging_ = false;
    bool done_ = false;
    bool logsTrace_ = false;
    float progress_ = 0;
};
