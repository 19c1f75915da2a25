#pragma once

#include "scene/CloseUp.h"
#include "scene/SwipeHold.h"

/// The basin's faucet. Fitted, it runs water for the glass, and the soap, rubbed away under it, gives up a key.
class Faucet12 final : public Screen<Faucet12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Faucet12.csb";

    void loadLayer() override;

private:
    void build() override;
    void onBasinTouch(engine::TouchPhase phase, const engine::Touch& touch);
    void turnOn();
    void rub(engine::Vec2 point);
    void wearDown();
    bool isRunning() const { return node("water").opacity() == 255; }

    /// Strokes since the soap last shrank; they add up across touches.
    int strokes_ = 0;
    bool soapGone_ = false;
    engine::Vec2 lastPoint_;
    SwipeHold swipeHold_;
};
