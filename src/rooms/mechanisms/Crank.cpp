#include "rooms/mechanisms/Crank.h"

#include "core/Common.h"
#include "core/GameManager.h"

using namespace engine;

namespace {
/// In whole degrees: how far beside the lever a finger still takes hold of it.
constexpr float GRIP_TOLERANCE = 20;
/// A larger step is the angle wrapping round, not a turn.
constexpr float LARGEST_STEP = 20;
constexpr float LAG = 0.06f;
constexpr float SOUND_LENGTH = 1.3f;
} // namespace

void Crank::build() {
    shutY_ = node<Node>(drawer_ + ".shut").y();
    outY_ = node<Node>(drawer_ + ".out").y();
    offers(item_, "open/item");
    touchableIf("open/item", false);
    node("lever").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            grab();
        } else if (phase != TouchPhase::Moved) {
            letGo();
        }
    });
}

void Crank::grab() {
    onGrab();
    playEffect(Sounds::COFFIE_MILL);
    justGrabbed_ = true;
    scheduleUpdate();
    swipeHold_.emplace();
}

void Crank::letGo() {
    unscheduleUpdate();
    swipeHold_.reset();
    SoundManager::getInstance()->stopEffect(Sounds::COFFIE_MILL);
    soundTimer_ = 0;
}

void Crank::update(float seconds) {
    Widget& lever = node("lever");
    if (lever.tag() == 0) {
        return;
    }
    const float angle = Ombrik::Common::getAngle(lever.position(), GameManager::getInstance()->touchPoint) - 90;
    const float lead = angle - lever.rotation();
    if (std::exchange(justGrabbed_, false)) {
        const float shortWay = std::remainder(lead, 360.0f);
        if (std::abs(std::trunc(shortWay)) > GRIP_TOLERANCE) {
            unscheduleUpdate();
            return;
        }
        lever.run(act::rotateBy(LAG, shortWay));
    }
    if (soundTimer_ >= SOUND_LENGTH) {
        soundTimer_ = 0;
        if (grindsOn()) {
            playEffect(Sounds::COFFIE_MILL);
        }
    } else {
        soundTimer_ += seconds;
    }
    const float step = lead * 0.1f;
    after(LAG, [this, angle, step] { turn(angle, std::abs(step) > LARGEST_STEP ? 0 : step); });
}

void Crank::turn(float angle, float step) {
    Widget& lever = node("lever");
    Widget& drawer = node(drawer_);
    lever.setRotation(angle);
    drawer.setY(drawer.y() - step >= shutY_ ? shutY_ : drawer.y() - 0.2f * step);
    if (drawer.y() <= outY_) {
        lever.setTag(0);
        touchableIf("open/item", true);
    }
}
