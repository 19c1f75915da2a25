/*
 * Serves both as the clock's close-up and as the cut-in after the call. Taps walk the clock
 * through its stages, which are read back from the visible nodes and not kept in a field; the load
 * step plays the paper's arrival once, then ends the cut-scene.
 */
#include "rooms/views13_16/ToiletButtonView15.h"

#include "rooms/views13_16/ToiletPaperHolder15.h"

using namespace engine;

void ToiletButtonView15::build() {
    opens<ToiletPaperHolder15>("paper");
    onTap("close", [this] { closeClock(); });
    onTap("touch", [this] { tapClock(); });
}

void ToiletButtonView15::loadLayer() {
    showIf("touch", !got(Items::EveningBattery2));
    opaqueIf("empty", !done(Conditions::EveningCallAnswered));
    showIf("paper", done(Conditions::EveningCallMade));
    // True only on the first load after the call. Completing the condition at once keeps a reload
    // from starting the timers again; "empty" was set opaque just above, so it is there to fade at
    // 3 s.
    if (done(Conditions::EveningCallMade) && !done(Conditions::EveningCallAnswered)) {
        complete(Conditions::EveningCallAnswered);
        after(3, [this] {
            animate("empty", act::fadeOut(1));
            showCall();
        });
    }
}

// The cover swings down, the bay opens, and the battery comes out.
void ToiletButtonView15::tapClock() {
    reveal("close");
    // The holder's paper is put away while the clock is handled; closeClock brings it back if the
    // call was made.
    hide("paper");
    if (!node("lid").isVisible()) {
        reveal("lid");
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
    } else if (!node("open").isVisible()) {
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
        reveal("open");
        // Sets the battery's opacity on each opening, since closing clears it.
        opaqueIf("battery1", !got(Items::EveningBattery2));
    } else if (!got(Items::EveningBattery2)) {
        play(Block::CutScene, {{node<Node>("battery1"), act::fadeOut(0.2f)},
                               {0.2f,
                                [this] {
                                    give(Items::EveningBattery2);
                                    // With the battery taken, the clock takes no more taps here,
                                    // and loadLayer keeps "touch" hidden later.
                                    hide("touch");
                                }},
                               // The game's rule: the battery is taken in 0.4 s.
                               Step::hold(0, 0.4f)});
    }
}

void ToiletButtonView15::closeClock() {
    for (const auto* name : {"close", "lid", "open"}) {
        hide(name);
    }
    showIf("paper", done(Conditions::EveningCallMade));
    opaqueIf("battery1", false);
    playEffect(Sounds::DOOR_CLOSE_LIGHT, 0.5f);
}

// Ends the call's cut-scene, which the telephone below has left open.
void ToiletButtonView15::showCall() {
    // Starts as the fade does, so the panel leaves 6 s after loading.
    after(3, [this] { play(Block::None, endingCutScene()); });
}
