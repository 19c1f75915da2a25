/*
 * Lifts cushions one by one on a tap and frees the item once the cushion that hides it is up. Each
 * load puts the cushions back, using the heights that build() noted.
 */
#include "rooms/mechanisms/CushionSofa.h"

using namespace engine;

namespace {
constexpr float LIFT_TIME = 0.2f;
constexpr float LIFT_HEIGHT = 100;
} // namespace

void CushionSofa::build() {
    offers(item_, itemSpot_);
    for (int number = 1; number <= count_; ++number) {
        // Read before any lift, as lifts are relative and would leave no way back.
        restingY_.push_back(node(numbered("sofa_", number)).y());
        onTap(numbered("touch_", number), [this, number] { lift(number); });
    }
}

void CushionSofa::loadLayer() {
    touchableIf(itemSpot_, false);
    for (int number = 1; number <= count_; ++number) {
        showIf(numbered("touch_", number), canLift(number));
        Widget& cushion = node(numbered("sofa_", number));
        // A lift still running would carry the cushion on from its resting place.
        cushion.stopAllActions();
        cushion.setY(restingY_[number - 1]);
    }
}

void CushionSofa::lift(int number) {
    hide(numbered("touch_", number));
    playEffect(Sounds::CUSHION, 0.5f);
    const auto uncover = [this, number] {
        // Runs after the 0.2 s lift, so the item cannot be taken through the cushion.
        if (number == hidingCushion_) {
            touchableIf(itemSpot_, !got(item_));
        }
    };
    animate(numbered("sofa_", number), {act::easeInOut(act::moveBy(LIFT_TIME, {0, LIFT_HEIGHT})), act::call(uncover)});
}
