/*
 * Waits for the bottle opener, then plays its use as a cut-scene that ends by leaving the
 * close-up.
 */
#include "rooms/views05_08/BeerBottle6.h"

using namespace engine;

void BeerBottle6::build() {
    accepts(Items::DiningBottleOpener, "touch", [this] { open(); });
}

void BeerBottle6::open() {
    consume(Items::DiningBottleOpener);
    // The opener fades in for 1 s and rests for 1 s. At 2 s it vanishes together with the lid, on
    // the sound of the opening.
    play(Block::CutScene, {{node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
                           {2,
                            [this] {
                                hide("lid");
                                hide("action");
                                playEffect(Sounds::BOTTLE_OPENER);
                            }},
                           Step::leaveBehindCurtain(3)});
}
