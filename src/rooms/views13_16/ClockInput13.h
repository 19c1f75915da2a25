#pragma once

#include "rooms/mechanisms/LockPanel.h"
#include "scene/SwipeHold.h"

#include <Answers.h>

/// The clock's two needles, turned by dragging and clicking into the hours. The long one is missing until it is
/// put on. Their places outlast the panel, and every reset, until the clock is solved.
class ClockInput13 final : public Screen<ClockInput13, LockPanel> {
public:
    static constexpr auto LAYER_NAME = "ClockInput13.csb";
    static constexpr int DEFAULT_SHORT_NEEDLE_ANGLE = 330;
    static constexpr int DEFAULT_LONG_NEEDLE_ANGLE = 300;
    static constexpr int CORRECT_SHORT_NEEDLE_ANGLE = Answers::ClockInput13[0];
    static constexpr int CORRECT_LONG_NEEDLE_ANGLE = Answers::ClockInput13[1];

    ClockInput13() : Screen(Conditions::ClockUnlocked) {}

private:
    // A needle snapped to twelve reads 360, and the long one starts at its default without being touched.
    static_assert(CORRECT_SHORT_NEEDLE_ANGLE > 0 && CORRECT_SHORT_NEEDLE_ANGLE < 360 &&
                  CORRECT_SHORT_NEEDLE_ANGLE % 30 == 0);
    static_assert(CORRECT_LONG_NEEDLE_ANGLE > 0 && CORRECT_LONG_NEEDLE_ANGLE < 360 &&
                  CORRECT_LONG_NEEDLE_ANGLE % 30 == 0 && CORRECT_LONG_NEEDLE_ANGLE != DEFAULT_LONG_NEEDLE_ANGLE);

    static inline int& shortAngle = kept("short", Lifetime::Process, DEFAULT_SHORT_NEEDLE_ANGLE);
    static inline int& longAngle = kept("long", Lifetime::Process, DEFAULT_LONG_NEEDLE_ANGLE);

    void build() override;
    bool isAnswerSet() const override {
        return shortAngle == CORRECT_SHORT_NEEDLE_ANGLE && longAngle == CORRECT_LONG_NEEDLE_ANGLE;
    }
    bool prerequisite() const override { return used(Items::ClockHand); }
    void close() override;
    void setupNeedle(engine::Widget& needle);
    void putHandOn();

    SwipeHold swipeHold_;
};
