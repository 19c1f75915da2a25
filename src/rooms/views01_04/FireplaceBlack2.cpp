/*
 * Keeps the scissors behind two independent barriers: the glass, which the hammer breaks, and the
 * panel, which opens once the hexagon puzzle is solved. loadLayer() derives the pictures from
 * both, so either may go first, and it also starts the panel's opening on the first load after the
 * puzzle.
 */
#include "rooms/views01_04/FireplaceBlack2.h"

using namespace engine;

void FireplaceBlack2::build() {
    particles("particle").stopSystem();
    offers(Items::Scissors, "item");
    accepts(Items::Hammer, "touch", [this] { smash(); });
    onTap("touch", [this] { knock(); });
}

void FireplaceBlack2::loadLayer() {
    const bool smashed = used(Items::Hammer);
    showIf("glass", !smashed);
    showIf("shards", smashed);
    showIf("behind_glass", !smashed);
    showIf("panel", !done(Conditions::FireplaceOpened));
    showIf("item", done(Conditions::FireplaceOpened) && smashed && !got(Items::Scissors));
    // openPanel() can reveal the scissors behind whole glass, so touch waits for the hammer.
    touchableIf("item", smashed);

    if (done(Conditions::HexagonSolved) && !done(Conditions::FireplaceOpened)) {
        // Set before the scene plays, so that a later load does not start it again.
        complete(Conditions::FireplaceOpened);
        // Ends together with the won game's block, and stands in for it after a stop.
        play(Block::CutScene, {{3, [this] { openPanel(); }}, Step::leaveBehindCurtain(5), Step::hold(0, 8.5f)});
    }
}

void FireplaceBlack2::knock() {
    if (!used(Items::Hammer)) {
        playEffect(Sounds::KNOCK);
        // Without its touch area, the glass cannot be knocked on again for a second.
        hide("touch");
        after(1, [this] { reveal("touch"); });
    }
}

void FireplaceBlack2::smash() {
    consume(Items::Hammer);
    opaqueIf("hammer", true);
    play(Block::CutScene,
         {{node<Node>("hammer"), {act::delay(1), act::fadeOut(1)}}, {1, [this] {
                                                                         playEffect(Sounds::BREAK_GLASS);
                                                                         particles("particle").resetSystem();
                                                                         // The hammer is already consumed here, so this swaps
                                                                         // the glass for the shards.
                                                                         loadLayer();
                                                                     }}});
}

void FireplaceBlack2::openPanel() {
    reveal("item");
    hide("panel");
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}
