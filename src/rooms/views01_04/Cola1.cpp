/*
 * Uncaps the bottle with the opener and picks its pictures from two items, the opener and the
 * glass. Once both are used, a tap opens the number.
 */
#include "rooms/views01_04/Cola1.h"

#include "rooms/views01_04/ColaNumber1.h"

using namespace engine;

namespace {
bool isPoured() {
    return used(Items::BottleOpener) && used(Items::Glass);
}
} // namespace

void Cola1::build() {
    accepts(Items::BottleOpener, "touch", [this] { uncap(); });
    onTap("touch", [] {
        if (isPoured()) {
            push<ColaNumber1>();
        }
    });
}

void Cola1::loadLayer() {
    showIf("cola_glass", isPoured());
    showIf("cola_bottle", !isPoured());
    showIf("glass", used(Items::Glass));
    showIf("lid", !used(Items::BottleOpener));
}

void Cola1::uncap() {
    consume(Items::BottleOpener);
    Timeline uncapping{{node<Node>("action1"), glimpse(2)},
                       {2, [this] { hide("lid"); }},
                       {2, Sounds::BOTTLE_OPENER},
                       {2, node<Node>("action2"), glimpse()}};
    // If the glass was used earlier, the opener just consumed makes isPoured() true, and the
    // pictures are reloaded behind the curtain.
    if (isPoured()) {
        uncapping.add(Step::curtain(4, [this] { loadLayer(); }));
    }
    play(Block::CutScene, uncapping);
}
