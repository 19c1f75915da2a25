/*
 * Answers taps with a knock until the hammer is used, then swaps the whole pot for the broken one.
 * The spent hammer is the only record of the break: loadLayer() rebuilds the picture from it at
 * later loads. The smash makes the same changes by hand, timed to the blow.
 */
#include "rooms/mechanisms/BreakingPot.h"

using namespace engine;

void BreakingPot::build() {
    // Keeps the shards from flying on opening; smash() starts them.
    particles("particle").stopSystem();
    offers(setting_.inside, "item");
    accepts(setting_.hammer, "touch", [this] { smash(); });
    onTap("touch", [this] { knock(); });
}

void BreakingPot::loadLayer() {
    const bool broken = isBroken();
    showIf("broken", broken);
    showIf("whole", !broken);
    showIf("item", broken && !got(setting_.inside));
    touchableIf("item", broken);
    if (!setting_.touchStays) {
        showIf("touch", !broken);
    }
}

// One knock a second.
void BreakingPot::knock() {
    // Asks the picture, as isBroken() reads the hammer, which is spent a second before the pot
    // breaks.
    if (node<Node>("broken").isVisible()) {
        return;
    }
    playEffect(Sounds::KNOCK);
    if (setting_.touchStays) {
        // Both ways take the taps away for a second, which is what limits the knocks.
        touchableIf("touch", false);
        after(1, [this] { touchableIf("touch", true); });
    } else {
        hide("touch");
        after(1, [this] { reveal("touch"); });
    }
}

void BreakingPot::smash() {
    consume(setting_.hammer);
    opaqueIf("action", true);
    // The pot breaks at 1 s, just as "action" begins its fade, which ends at 2 s.
    play(Block::CutScene,
         {{node<Node>("action"), {act::delay(1), act::fadeOut(1)}}, {1, [this] {
                                                                         playEffect(Sounds::BREAK_VASE);
                                                                         particles("particle").resetSystem();
                                                                         reveal("broken");
                                                                         hide("whole");
                                                                         reveal("item");
                                                                         // Showing the item is not enough, since loadLayer()
                                                                         // made it untouchable while the pot was whole.
                                                                         touchableIf("item", true);
                                                                     }}});
}
