/*
 * Lights the fire with the match and has it burn again on later loads. One particle system belongs
 * to the moving match, the other to the fire, and bonfire() starts the latter from both light()
 * and loadLayer().
 */
#include "rooms/views01_04/FireplaceWhite2.h"

using namespace engine;

namespace {
constexpr Vec2 MATCH_AT_LOGS{-42, -130};
}

void FireplaceWhite2::build() {
    accepts(Items::Match, "touch", [this] { light(); });
    particles("action/particle").stopSystem();
}

void FireplaceWhite2::loadLayer() {
    showIf("man", used(Items::Match));
    if (used(Items::Match)) {
        bonfire();
    } else {
        particles("fire").stopSystem();
    }
}

void FireplaceWhite2::light() {
    consume(Items::Match);
    // Runs 3 s into the match's sequence, after fade, wait and move of 1 s each, so the fire
    // starts when the match reaches the logs.
    const auto catchFire = [this] {
        particles("action/particle").stopSystem();
        bonfire();
    };
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {1, [this] { particles("action/particle").resetSystem(); }},
                           {node<Node>("action"),
                            {act::fadeIn(1), act::delay(1), act::easeInOut(act::moveTo(1, MATCH_AT_LOGS)),
                             act::call(catchFire), act::fadeOut(1)}},
                           Step::leaveBehindCurtain(5, Sounds::DOWN_MAN)});
}

void FireplaceWhite2::bonfire() {
    particles("fire").resetSystem();
    run(act::forever({act::call([] { playEffect(Sounds::BONFIRE); }), act::delay(1)}));
}

void FireplaceWhite2::close() {
    leaveBehindCurtain(2, Sounds::DOWN_MAN);
}
