#include "rooms/views05_08/RicePot7.h"

using namespace engine;

namespace {
constexpr float LEAVING = 2;
} // namespace

void RicePot7::build() {
    offers(Items::DiningBottleOpener, "item");
    // Rice goes into the bowl only once the bowl is whole.
    accepts(
        Items::RiceScoop, "touch", [this] { serve(); }, [] { return done(Conditions::MealMended); });
}

void RicePot7::loadLayer() {
    const bool full = !used(Items::RiceScoop);
    if (full) {
        particles("particle").resetSystem();
    } else {
        particles("particle").stopSystem();
    }
    opaqueIf("rice", full);
    // While the rice lies on it, the opener cannot be reached.
    showIf("touch", full);
}

void RicePot7::serve() {
    consume(Items::RiceScoop);
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
                           {2, node<Node>("action"), act::fadeOut(1)},
                           {2, node<Node>("rice"), act::fadeOut(1)},
                           {2,
                            [this] {
                                particles("particle").stopSystem();
                                hide("touch");
                            }},
                           Step::leave(2 + LEAVING),
                           // The game's rule: 6 s, the last two in the view below.
                           Step::hold(0, 6)});
}
