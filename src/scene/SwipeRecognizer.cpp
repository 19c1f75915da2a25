/*
 * Turns the travel of a touch from its starting point into at most one swipe, and opens the memo
 * pad for a stroke in from the right edge.
 */
#include "scene/SwipeRecognizer.h"

#include "core/GameManager.h"
#include "scene/MemoManager.h"
#include "scene/SwipeHold.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float SWIPE_DISTANCE = 50;

bool isSwipeAllowed() {
    const GameManager* game = GameManager::getInstance();
    return SwipeRecognizer::canSwipe() && !GameManager::isTouch && !game->isMenuLayer() && !game->isItemViewLayer() &&
           !game->isHintViewLayer() && !game->isTutorialLayer();
}

} // namespace

bool SwipeRecognizer::canSwipe() {
    return !SwipeHold::any();
}

SwipeRecognizer::Swipe SwipeRecognizer::moved(Vec2 point, bool inBand, const Offers& offers) {
    if (!start_ || !inBand) {
        return Swipe::None;
    }
    const Vec2 travel = point - *start_;
    // Comes before isSwipeAllowed, so a SwipeHold that leaves the edge open does not keep the memo
    // pad away.
    if (start_->x > 600 && travel.x < -40 && !SwipeHold::holdsEdge()) {
        MemoManager::getInstance()->show();
    }
    if (!isSwipeAllowed()) {
        return Swipe::None;
    }
    // A travel of (60, 20) is level and turns left; (60, -55) is not, and goes back if that is
    // offered.
    const bool level = std::abs(travel.y) < SWIPE_DISTANCE;
    const bool toLeft = level && travel.x > SWIPE_DISTANCE && offers.turnLeft;
    const bool toRight = level && travel.x < -SWIPE_DISTANCE && offers.turnRight;
    Swipe swipe = Swipe::None;
    if (toLeft || toRight) {
        swipe = toLeft ? Swipe::TurnLeft : Swipe::TurnRight;
    } else if (travel.y < -SWIPE_DISTANCE && offers.back()) {
        swipe = Swipe::Back;
    }
    if (swipe != Swipe::None) {
        start_.reset();
    }
    return swipe;
}
