#include "rooms/mechanisms/Crank.h"

#include "core/Common.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
/// In whole degrees: how far beside the lever a finger still takes hold of it.
constexpr float GRIP_TOLERANCE = 20;
/// A larger step is the angle wrapping round, not a turn.
constexpr float LARGEST_STEP = 20;
constexpr float LAG = 0.06f;
constexpr float SOUND_LENGTH = 1.3f;
constexpr float FILLING_TIME = 1;
} // namespace

void Crank::build() {
    shutY_ = node<Node>(drawer_ + ".shut").y();
    outY_ = node<Node>(drawer_ + ".out").y();
    offers(item_, "open/item");
    touchableIf("open/item", false);
    if (filling_) {
        accepts(*filling_, "touch", [this] { fill(); });
    }
    node("lever").onTouch([this](TouchPhase phase, const Touch& touch) {
        finger_ = touch.location;
        if (phase == TouchPhase::Began) {
            grab();
        } else if (phase != TouchPhase::Moved) {
            letGo();
        }
    });
}

void Crank::loadLayer() {
    if (!filling_) {
        return;
    }
    const bool filled = used(*filling_);
    showIf("touch", !filled);
    showIf("open/item", filled && !got(item_));
    opaqueIf("powder", filled && !got(item_));
}

// The hopper reaches under the lever: a finger that brings the filling there fills the mill and turns nothing.
void Crank::grab() {
    if (canMix()) {
        mix();
        return;
    }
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
    const float angle =
        Ombrik::Common::getAngle(lever.position(), lever.parent()->toWorld().inverse().apply(finger_)) - 90;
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
    if (filling_) {
        showFillingLeft();
    }
    if (drawer.y() <= outY_) {
        lever.setTag(0);
        touchableIf("open/item", true);
    }
}

void Crank::showFillingLeft() {
    const float left = std::clamp((node(drawer_).y() - outY_) / (shutY_ - outY_), 0.0f, 1.0f);
    node("powder").setOpacity(static_cast<Opacity>(std::lround(255 * left)));
}

// Poured in, the filling waits at the top with the drawer shut, whatever the lever did before.
void Crank::fill() {
    consume(*filling_);
    node("lever").setTag(1);
    node(drawer_).setY(shutY_);
    hide("touch");
    reveal("open/item");
    touchableIf("open/item", false);
    play(Block::CutScene, {{node<Node>("powder"), act::fadeIn(FILLING_TIME)}});
}
