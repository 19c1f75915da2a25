/*
 * Burns the incense with the lighter, which frees the key behind it. Whether the lighter is used
 * decides at each load what shows and what can be taken.
 */
#include "rooms/views13_16/FireInsence14.h"

using namespace engine;

void FireInsence14::build() {
    offers(Items::EveningKey, "key");
    accepts(Items::Lighter, "touch", [this] { burnAway(); });
    particles("fire").stopSystem();
}

void FireInsence14::loadLayer() {
    opaqueIf("insence", !used(Items::Lighter));
    // The key shows behind the incense, but cannot be taken until the incense has burned.
    touchableIf("key", used(Items::Lighter) && !got(Items::EveningKey));
}

void FireInsence14::burnAway() {
    consume(Items::Lighter);
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<Node>("action"), {act::fadeIn(1), act::delay(3), act::fadeOut(1)}},
                           {1, [this] { particles("fire").resetSystem(); }},
                           {3, node<Node>("insence"), act::fadeOut(1)},
                           {4, [this] { particles("fire").stopSystem(); }}});
    // Runs as soon as the cut scene is started, not at its end; without it the key would stay
    // untouchable until the next load.
    touchableIf("key", true);
}
