#include "rooms/mechanisms/SlowingFan.h"

using namespace engine;

namespace {
constexpr float FIRST_INTERVAL = 0.1f;
constexpr float FULL_SPEED_TIME = 2;
/// A picture that lasts longer than this means the blades have stopped.
constexpr float LONGEST_STEP = 0.5f;
constexpr int FRAME_COUNT = 3;
} // namespace

void SlowingFan::build() {
    if (!done(stopped_)) {
        scheduleUpdate(FIRST_INTERVAL);
    }
}

void SlowingFan::update(float seconds) {
    showIf("fan1", frame_ == 1);
    showIf("fan2", frame_ == 2);
    frame_ = (frame_ + 1) % FRAME_COUNT;
    running_ += seconds;
    // Once a turn, at the step that has just shown the second picture.
    if (!done(switchedOff_) || running_ <= FULL_SPEED_TIME || frame_ != 0 || done(stopped_)) {
        return;
    }
    scheduleUpdate(static_cast<float>(seconds * (running_ / 10.0 + 1)));
    if (seconds > LONGEST_STEP) {
        complete(stopped_);
        unscheduleUpdate();
        after(1, [this] { dropPlug(); });
    }
}

void SlowingFan::dropPlug() {
    Widget& plug = node("concent");
    const float fallenY = node<Node>("concent.dropped").y();
    animate("concent", act::fadeIn(0.2f));
    animate("concent", act::moveTo(2.2f, {plug.x(), fallenY}));
    close();
}

void SlowingFan::close() {
    // After a visit from the room the release ends nothing.
    after(1, [this] { play(Block::None, endingCutScene(leavingSound_, volume_)); });
}
