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
    animate("glass", act::fadeIn(1));
    const bool pours = used(Items::BottleOpener);
    cutScene(pours ? 5 : 1);
    if (pours) {
        after(2, [this] { curtain([this] { loadLayer(); }); });
    }
}
