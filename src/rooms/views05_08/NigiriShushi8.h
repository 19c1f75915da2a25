#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// Six nigiri on the board. Each can be lifted to see what lies under it, and drops back when let go.
class NigiriShushi8 final : public Screen<NigiriShushi8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NigiriShushi8.csb";

private:
    void build() override;
    void lift(engine::Widget& piece, float restY, engine::TouchPhase phase, const engine::Touch& touch);

    /// From the finger to the lifted piece.
    float dragOffsetY = 0;
    // A drag upward must not be taken for a swipe.
    SwipeHold swipeHold_;
};
