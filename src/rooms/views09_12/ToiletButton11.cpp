/*
 * Wires eight buttons that shrink under the finger and grow back on release. Button 3 acts only
 * while the lid is up and button 4 only while it is down; the other six just move. Both acting
 * buttons bring up a fresh ToiletView11, whose action() flips the shared open flag.
 */
#include "rooms/views09_12/ToiletButton11.h"

#include "rooms/views09_12/ToiletView11.h"

using namespace engine;

namespace {
constexpr int BUTTON_COUNT = 8;
constexpr int LOWERS_LID = 3;
constexpr int RAISES_LID = 4;
constexpr float PRESS_TIME = 0.05f;
constexpr float PRESSED_SCALE = 0.9f;
} // namespace

void ToiletButton11::build() {
    for (int number = 1; number <= BUTTON_COUNT; ++number) {
        setupButton(node(numbered("button_", number)), number);
    }
}

void ToiletButton11::loadLayer() {
    showIf("empty", got(Items::PaperCore));
}

// A plain touch on the button, which the touch lock does not hold: it answers every phase.
void ToiletButton11::setupButton(Widget& button, int number) {
    button.onTouch([this, &button, number](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved) {
            return;
        }
        // Press and release each start a scale action, so the one still running is stopped first;
        // otherwise a quick tap would leave two of them setting the scale at once.
        button.stopAllActions();
        if (phase == TouchPhase::Began) {
            button.run(act::scaleTo(PRESS_TIME, PRESSED_SCALE));
            return;
        }
        button.run(act::scaleTo(PRESS_TIME, 1));
        if (number == LOWERS_LID && ToiletView11::open) {
            moveLid();
        } else if (number == RAISES_LID && !ToiletView11::open) {
            playEffect(Sounds::BTN_PUSH);
            moveLid();
        }
    });
}

// The open flag is not set here: action() flips it whichever way it stands, so both buttons can
// share this call, and the tests in setupButton() decide the direction.
void ToiletButton11::moveLid() {
    // Until the toilet's own close-up has moved the lid and left.
    play(Block::CutScene, {Step::curtain(1,
                                         [] {
                                             const auto toilet = ToiletView11::create();
                                             showNextLayer(toilet);
                                             toilet->action();
                                         }),
                           Step::hold(0, 10)});
}
