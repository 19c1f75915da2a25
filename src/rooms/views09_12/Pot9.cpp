/*
 * Lets a pot knock when tapped and break under the hammer, which uncovers an item. The used hammer
 * is what loadLayer() reads to choose between the whole and the broken pot, while smash() makes
 * the same change live during its cut scene.
 */
#include "rooms/views09_12/Pot9.h"

using namespace engine;

void Pot9::build() {
    // Keeps the shards still until smash() starts them.
    particles("particle").stopSystem();
    offers(Items::DiscHalf1, "item");
    accepts(Items::MorningHammer, "touch", [this] { smash(); });
    onTap("touch", [this] { knock(); });
}

void Pot9::loadLayer() {
    const bool broken = used(Items::MorningHammer);
    showIf("broken", broken);
    showIf("whole", !broken);
    showIf("item", broken && !got(Items::DiscHalf1));
    touchableIf("item", broken);
    showIf("touch", !broken);
}

void Pot9::knock() {
    // smash() leaves the touch area as it is, so this check keeps a broken pot from knocking.
    if (!node<Node>("broken").isVisible()) {
        playEffect(Sounds::KNOCK);
        // With the area gone for a second, quick taps cannot pile up knocks.
        hide("touch");
        after(1, [this] { reveal("touch"); });
    }
}

void Pot9::smash() {
    consume(Items::MorningHammer);
    // loadLayer() does not set this picture, so it is made opaque here before it fades. The pot
    // breaks at one second, just as the fade begins.
    opaqueIf("action", true);
    play(Block::CutScene,
         {{node<Node>("action"), {act::delay(1), act::fadeOut(1)}}, {1, [this] {
                                                                         playEffect(Sounds::BREAK_VASE);
                                                                         particles("particle").resetSystem();
                                                                         reveal("broken");
                                                                         hide("whole");
                                                                         reveal("item");
                                                                         // Visibility and touch are switched separately in
                                                                         // loadLayer() too, so both must be turned on here.
                                                                         touchableIf("item", true);
                                                                     }}});
}
