/*
 * Handles the set meal through one spot, "touch", which accepts the chopsticks and the glue and
 * gives up the rice to a plain tap. The results are kept as items and conditions, from which
 * loadLayer() redraws the tray.
 */
#include "rooms/views05_08/Washoku7.h"

using namespace engine;

void Washoku7::build() {
    accepts(Items::Chopsticks, "touch", [this] { lay(); });
    // Refused once this bowl is mended, since the glue may still be held for its other use.
    accepts(
        Items::DiningGlue, "touch", [this] { mend(); }, [] { return !done(Conditions::MealMended); });
    onTap("touch", [this] {
        // Fully opaque only from the use of the scoop until the rice is taken, so earlier and
        // later taps do nothing.
        if (node("rice_bowl").opacity() == 255) {
            takeRice();
        }
    });
}

void Washoku7::loadLayer() {
    opaqueIf("bowl", !got(Items::Rice));
    opaqueIf("broken", !done(Conditions::MealMended));
    opaqueIf("chopstick", used(Items::Chopsticks));
    opaqueIf("man", used(Items::Chopsticks));
    // The rice pot accepts the scoop only after MealMended, so a filled bowl here is also a mended
    // one.
    opaqueIf("rice_bowl", used(Items::RiceScoop) && !got(Items::Rice));
    showIf("rice", !used(Items::RiceScoop));
}

void Washoku7::lay() {
    consume(Items::Chopsticks);
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {0, Sounds::CORD},
                           {node<Node>("chopstick"), {act::fadeIn(1), act::delay(1)}},
                           {2, node<Node>("man"), act::fadeIn(1)}});
}

// The glue has a second use, on the shards of the other bowl: whichever use comes last takes it.
void Washoku7::mend() {
    if (got(Items::Bowl)) {
        consume(Items::DiningGlue);
    }
    complete(Conditions::MealMended);
    play(Block::CutScene, {{0, Sounds::INK}, {node<Node>("broken"), act::fadeOut(1)}});
}

void Washoku7::takeRice() {
    play(Block::CutScene, {{node<Node>("rice_bowl"), act::fadeOut(0.2f)},
                           {node<Node>("bowl"), act::fadeOut(0.2f)},
                           {0.2f, [] { give(Items::Rice); }},
                           // The game's rule: the rice is taken in 0.4 s.
                           Step::hold(0, 0.4f)});
}
