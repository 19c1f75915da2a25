/*
 * Takes the spatula and plays the steak being turned and served. Later visits read the used
 * spatula and show the finished picture at once, without steam.
 */
#include "rooms/views05_08/CounterLeft5.h"

using namespace engine;

void CounterLeft5::build() {
    accepts(Items::Spatula, "touch", [this] { turn(); });
}

// The steam rises while the steak waits for its turn.
void CounterLeft5::loadLayer() {
    const bool served = used(Items::Spatula);
    showIf("chef", !served);
    showIf("stake1", !served);
    // Set by opacity, not visibility, because turn() fades this picture in.
    opaqueIf("complate", served);
    if (served) {
        particles("particle").stopSystem();
    } else {
        particles("particle").resetSystem();
    }
}

void CounterLeft5::turn() {
    consume(Items::Spatula);
    // The turned steak is gone at 5 (2 + 2 + 1), just as "complate" starts to fade in. The chef is
    // hidden at 6, when that picture is full.
    play(Block::CutScene, {{node<Node>("action"), act::fadeIn(1)},
                           {2,
                            [this] {
                                reveal("stake2");
                                hide("stake1");
                            }},
                           {2, Sounds::COOKING},
                           {2, node<Node>("action"), act::fadeOut(1)},
                           {2, node<Node>("stake2"), {act::delay(2), act::fadeOut(1)}},
                           {5, node<Node>("complate"), act::fadeIn(1)},
                           {5, [this] { particles("particle").stopSystem(); }},
                           {6, [this] { hide("chef"); }}});
}
