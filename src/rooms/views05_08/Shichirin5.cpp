/*
 * Trades the shell for ink: grill() consumes the shell, and 3 s later the ink is revealed. The
 * stage is not stored by itself; loadLayer() works it out from the two items.
 */
#include "rooms/views05_08/Shichirin5.h"

using namespace engine;

void Shichirin5::build() {
    accepts(Items::Shell, "touch", [this] { grill(); });
    offers(Items::Ink, "item");
}

// Once the ink is taken the grill is bare again, but only from the next visit.
void Shichirin5::loadLayer() {
    // Shell used but ink not yet taken: a visit cut short before the 3 s step still finds the ink
    // here.
    const bool cooked = used(Items::Shell) && !got(Items::Ink);
    opaqueIf("close", cooked);
    opaqueIf("open", cooked);
    showIf("item", cooked);
}

void Shichirin5::grill() {
    consume(Items::Shell);
    play(Block::CutScene,
         {{0, Sounds::COOKING}, {node<Node>("close"), act::fadeIn(1)}, {3, [this] {
                                                                            opaqueIf("open", true);
                                                                            reveal("item");
                                                                            playEffect(Sounds::BTN_CUTE2);
                                                                        }}});
}
