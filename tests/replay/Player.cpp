/*
 * Turns gestures, keys and whole walks through the game into director events, stepping the game
 * after each event. Gestures on a place first pass through `await`, which polls until the place
 * has a location and, for a patient player, until nothing stands in the touch's way. `finger_`
 * holds the pressed position between calls: `press` needs it empty, while `move`, `release` and
 * `cancel` need it set. The longer walks, `enterPlayScene`, `goHome` and `face`, are built from
 * taps and from the obstacles that the screen reports.
 */
#include "replay/Player.h"

#include "app/KeyButtons.h"
#include "app/SkipControl.h"
#include "replay/Screen.h"
#include "replay/Script.h"
#include "scene/FrameLayer.h"
#include "scene/GameScene.h"

#include <algorithm>

namespace replay {
namespace {

using engine::Vec2;

constexpr float MOVE_PER_STEP = 20;
constexpr int FEWEST_MOVE_STEPS = 4;
constexpr Vec2 SWIPE_CENTER{320, 680};
constexpr float SWIPE_LENGTH = 200;
/// The play scene shows its bars by then, unless it opens with a question or a story.
constexpr double BARS_DUE_SECONDS = 2.5;

} // namespace

// Does nothing while the finger is down, because `putDown` would throw; a notice that comes up
// during a drag thus waits for the release.
void Player::answerSaveNotice() {
    const auto* notice = dynamic_cast<const FrameLayer*>(screen::find(FrameLayer::SAVE_NOTICE));
    if (notice && !finger_ && !screen::obstacleTo(*notice->yesButton)) {
        putDown(screen::centerOf(*notice->yesButton));
        release();
    }
}

// Each look overwrites `target`, so the result is where the place was at the last look, even if
// its node moved during the wait. An impatient player skips `obstacle` and has no time to wait,
// but still needs a location.
Vec2 Player::await(const Place& place, const std::function<std::optional<std::string>()>& obstacle) {
    Vec2 target;
    const auto look = [&]() -> Finding {
        // Comes before the lookup, since the notice may cover the place or change what is shown.
        answerSaveNotice();
        const auto location = place.location();
        if (!location) {
            return {false, "no such node shown in " + screen::topClass()};
        }
        target = *location;
        const auto found = patient_ ? obstacle() : std::nullopt;
        return {!found, found.value_or("")};
    };
    game_.waitUntil("to reach " + place.name(), look, patience());
    return target;
}

Vec2 Player::locate(const Place& place) {
    return await(place, [] { return std::nullopt; });
}

void Player::putDown(Vec2 location) {
    if (finger_) {
        throw Failure("expected a free finger, found it still pressed");
    }
    finger_ = location;
    engine::director().pointerDown(location);
    game_.step();
}

// A bare point or an offset has no node that must receive the touch, so there it is enough that
// input is not blocked as a whole. `node()` can be dereferenced because `location()` has just
// found it in the same look.
void Player::tap(const Place& place) {
    putDown(await(place, [&] { return place.isNode() ? screen::obstacleTo(*place.node()) : screen::inputBlock(); }));
    release();
}

// A node that fails its own hit test could never be reached by `obstacleTo`, so for it, too, a
// general input block is all that is waited out.
void Player::press(const Place& place) {
    putDown(await(place, [&] {
        const auto* node = place.isNode() ? place.node() : nullptr;
        return node && node->hitTest(screen::centerOf(*node)) ? screen::obstacleTo(*node) : screen::inputBlock();
    }));
}

void Player::move(const Place& place, bool atOnce) {
    if (!finger_) {
        throw Failure("expected a pressed finger, found none");
    }
    // The target is looked up once, before the first step; a node that moves during the drag is
    // not followed.
    Vec2 finger = *finger_;
    Vec2 target = locate(place);
    // A way of 200 units takes 10 steps. One of 50 would take 2, but is raised to 4, so that a
    // short drag still gives several move events.
    const int steps = std::max(FEWEST_MOVE_STEPS, static_cast<int>((target - finger).length() / MOVE_PER_STEP));
    for (int left = atOnce ? 1 : steps; left > 0; --left) {
        // Covering 1/left of what remains makes all steps equal: over 100 units in 5 steps, a
        // fifth of 100 and then a quarter of 80 are both 20. The last step takes the target
        // itself, so no rounding error is left.
        finger = left == 1 ? target : finger + (target - finger) * (1 / static_cast<float>(left));
        finger_ = finger;
        engine::director().pointerMove(finger);
        game_.step();
    }
}

void Player::release() {
    if (!finger_) {
        throw Failure("expected a pressed finger, found none");
    }
    engine::director().pointerUp(*finger_);
    finger_.reset();
    game_.step();
}

void Player::cancel() {
    if (!finger_) {
        throw Failure("expected a pressed finger, found none");
    }
    engine::director().pointerCancel();
    finger_.reset();
    game_.step();
}

// The stroke is centred on SWIPE_CENTER: Left runs from 420,680 to 220,680 in design coordinates,
// and Down from 320,780 to 320,580, as y grows upwards.
void Player::swipe(Swipe way) {
    const Vec2 direction = way == Swipe::Down ? Vec2{0, -1} : Vec2{way == Swipe::Left ? -1.0f : 1.0f, 0};
    const Vec2 half = direction * (SWIPE_LENGTH / 2);
    press(Place(SWIPE_CENTER - half));
    move(Place(SWIPE_CENTER + half));
    release();
}

void Player::awaitTextBox() {
    if (patient_) {
        game_.waitUntil("a text box with the keyboard", [&] {
            return Finding{game_.backend().isTakingText(), "none"};
        });
    }
}

void Player::type(std::string_view text) {
    awaitTextBox();
    engine::director().typeText(text);
    game_.step();
}

void Player::pressKey(engine::Key key) {
    awaitTextBox();
    engine::director().pressKey(key);
    game_.step();
}

void Player::pressButtonKey(engine::Key key) {
    game_.waitUntil(
        "a button for the key",
        [&]() -> Finding {
            // The button is looked up anew at each look, as it may appear or be replaced during
            // the wait. An impatient player passes at the first look, button or not.
            const engine::Widget* button = keyButton(key);
            if (!patient_ || (button && !screen::obstacleTo(*button))) {
                return {true, ""};
            }
            return {false, button ? *screen::obstacleTo(*button) : "none"};
        },
        patience());
    engine::director().pressKey(key);
    // Down, then up.
    game_.step();
    game_.step();
}

void Player::enterPlayScene() {
    // The choice of script, the popup, the title, its "play on", the answer not to start over, and the movie; and the
    // clear scene of a chapter whose collectibles were all found when it stopped, which plays it again.
    const std::vector<std::string> waysOn{"Yes", "close", "fade", "select/2", "no", SkipControl::NAME, "sentence"};
    // A look taps whichever ways on can be reached, in the order of the list. Each tap steps the
    // game, so the play scene is checked again before each name; otherwise a "close" or "no"
    // inside the scene could be tapped.
    game_.waitUntil("the play scene", [&]() -> Finding {
        for (const auto& way : waysOn) {
            const auto* node = GameScene::current() ? nullptr : screen::find(way);
            if (node && !screen::obstacleTo(*node)) {
                tap(Place(way));
            }
        }
        return {GameScene::current() != nullptr, screen::topClass()};
    });
    // A scene that opens with a question or a story may not show its header, so after this time an
    // absent input block is enough.
    const double barsDue = engine::director().seconds() + BARS_DUE_SECONDS;
    game_.waitUntil("the play scene to take input", [&]() -> Finding {
        const auto* scene = GameScene::current();
        const bool started = (scene && scene->header().isShown()) || engine::director().seconds() >= barsDue;
        const auto block = screen::inputBlock();
        return {started && !block, block.value_or("it starting")};
    });
}

void Player::goHome() {
    const auto reachable = [](const std::string& path) {
        const auto* node = screen::find(path);
        return node && !screen::obstacleTo(*node);
    };
    // Each way out is tested just before its tap, since closing one layer may uncover or remove
    // the next. The wait ends once "footer/left" can be touched, which also means that no input
    // block is left.
    game_.waitUntil("to get back to the room", [&]() -> Finding {
        answerSaveNotice();
        for (const std::string way : {"close", "footer/back"}) {
            if (reachable(way)) {
                tap(Place(way));
            }
        }
        return {reachable("footer/left"), screen::inputBlock().value_or("no way out of " + screen::topClass())};
    });
}

void Player::face(int wall) {
    goHome();
    const ObjectLayer& room = *GameScene::current()->getCurrentObjectLayer();
    // Adding 4 keeps the remainder from going negative: from wall 3 to wall 0 it is (0 - 3 + 4) %
    // 4 = 1 right turn. Three right turns are replaced by a single left one.
    const int rightTurns = (wall - static_cast<int>(room.getCurrentDirection()) + 4) % 4;
    for (int turn = 0; turn < (rightTurns == 3 ? 1 : rightTurns); ++turn) {
        tap(Place(rightTurns == 3 ? "footer/left" : "footer/right"));
    }
    // Waits for the last turn to finish, so that the caller finds the room ready for input.
    goHome();
}

} // namespace replay
