#pragma once

#include "engine/DrawNode.h"
#include "rooms/common/HeldItem.h"
#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// The bill, signed by rubbing the inked pen over its box. Strokes start afresh at each visit.
class Recipt7 final : public Screen<Recipt7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Recipt7.csb";

    bool canMix() override { return false; }
    void update(float seconds) override;
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

private:
    void init() override;
    bool penDown() const;
    void finish();

    SwipeHold swipeHold_;
    std::optional<HeldItem> pen_;
    engine::DrawNode* ink_ = nullptr;
    /// The finger's previous point inside the box, in the space of "base".
    std::optional<engine::Vec2> last_;
    engine::Vec2 start_;
    bool dragging_ = false;
    bool signed_ = false;
    /// One for each stroke, and the seconds of pen on paper.
    float progress_ = 0;
};
