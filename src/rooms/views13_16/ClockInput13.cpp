/*
 * Dragging turns a needle freely; letting go snaps it to an hour and stores both angles, which
 * isAnswerSet compares with the answer. The angles are static, so build can put the needles back
 * where the last visit left them. Once solved, close resets the angles, completes the condition
 * and plays the shaking and the bells before it leaves.
 */
#include "rooms/views13_16/ClockInput13.h"

#include "core/Common.h"

using namespace engine;

namespace {

// Degrees between two hours, a twelfth of the circle.
constexpr int HOUR = 30;
constexpr int BELLS = 10;
constexpr float BELL_TIME = 0.25f;
constexpr float BELL_VOLUME = 0.6f;
constexpr int SHAKES = 12;
constexpr float SHAKE = 5;
constexpr float SHAKE_TIME = 0.1f;
constexpr float UNTIL_IT_CLOSES = 3;
constexpr float BLOCK_TIME = 4.5f;
/// Touching a needle puts off the solve until it is let go.
constexpr float HELD = -100;

/// To the nearest hour, a half going up. Twelve from the left reads 360.
int snapped(float rotation) {
    // The cast drops the fraction: 44.9 counts as 44, which is 14 past and goes down to 30, while
    // 45 is 15 past and goes up to 60. 350 gives 360, not 0.
    const int degrees = static_cast<int>(rotation);
    const int past = degrees % HOUR;
    return past >= HOUR / 2 ? degrees + HOUR - past : degrees - past;
}

} // namespace

void ClockInput13::build() {
    accepts(Items::ClockHand, "touch", [this] { putHandOn(); });
    const bool solved = done(conditionType);
    const bool handOn = used(Items::ClockHand);
    Widget& shortNeedle = node("short");
    Widget& longNeedle = node("long");
    // A solved clock shows the answer's angles, since close has put the stored ones back to their
    // defaults.
    shortNeedle.setRotation(static_cast<float>(solved ? CORRECT_SHORT_NEEDLE_ANGLE : shortAngle));
    longNeedle.setRotation(static_cast<float>(solved ? CORRECT_LONG_NEEDLE_ANGLE : longAngle));
    touchableIf("short", !solved);
    touchableIf("long", !solved && handOn);
    opaqueIf("long", handOn);
    setupNeedle(shortNeedle);
    setupNeedle(longNeedle);
}

void ClockInput13::setupNeedle(Widget& needle) {
    needle.onTouch([this, &needle](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) {
            idleTime = HELD;
        } else if (phase == TouchPhase::Moved) {
            // The touch comes in world coordinates and the needle's position is in the root's, so
            // the finger is brought into the root's space before the angle is taken.
            const Vec2 finger = root().toWorld().inverse().apply(touch.location);
            needle.setRotation(Ombrik::Common::getAngle(needle.position(), finger));
        } else if (acceptInput()) {
            needle.setRotation(static_cast<float>(snapped(needle.rotation())));
            playEffect(Sounds::CLOCK);
            // Both are read whichever needle was let go, and only after snapping, as isAnswerSet
            // compares whole angles exactly.
            shortAngle = static_cast<int>(node("short").rotation());
            longAngle = static_cast<int>(node("long").rotation());
        }
    });
}

void ClockInput13::putHandOn() {
    consume(Items::ClockHand);
    // The long needle can be dragged only after its one-second fade has ended.
    play(Block::CutScene,
         {{0, Sounds::CLOCK}, {node<Node>("long"), act::fadeIn(1)}, {1, [this] { touchableIf("long", true); }}});
}

void ClockInput13::close() {
    shortAngle = DEFAULT_SHORT_NEEDLE_ANGLE;
    longAngle = DEFAULT_LONG_NEEDLE_ANGLE;
    complete(conditionType);
    // Twelve shakes of 0.2 s take 2.4 s and the last bell sounds at 2.5 s, so both are over before
    // the panel leaves at 3 s.
    Timeline timeline{
        {root(), act::repeat(act::sequence({act::moveBy(SHAKE_TIME, {-SHAKE, 0}), act::moveBy(SHAKE_TIME, {SHAKE, 0})}),
                             SHAKES)},
        {UNTIL_IT_CLOSES, [this] { leave(); }}};
    for (int bell = 1; bell <= BELLS; ++bell) {
        timeline.add({static_cast<float>(bell) * BELL_TIME, Sounds::BELL, BELL_VOLUME});
    }
    // The game's rule: the clock's close takes 4.5 s without input, the last of them in the room below.
    timeline.add(Step::hold(0, BLOCK_TIME));
    play(Block::OwnCutScene, timeline);
}
