/*
 * Takes the glass on the coaster and fades it in.
 */
#include "rooms/views01_04/Coaster1.h"

using namespace engine;

void Coaster1::build() {
    accepts(Items::Glass, "touch", [this] { setGlassDown(); });
}

void Coaster1::loadLayer() {
    opaqueIf("complate", used(Items::BottleOpener) && used(Items::Glass));
    opaqueIf("glass", used(Items::Glass));
}

void Coaster1::setGlassDown() {
    consume(Items::Glass);
    playEffect(Sounds::COASTER);
    Timeline setting{{node<Node>("glass"), act::fadeIn(1)}};
    // With the opener already used, both conditions for "complate" now hold, so a reload behind
    // the curtain shows it.
    if (used(Items::BottleOpener)) {
        setting.add(Step::curtain(2, [this] { loadLayer(); }));
    }
    play(Block::CutScene, setting);
}
