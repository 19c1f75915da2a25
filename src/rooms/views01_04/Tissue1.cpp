/*
 * Lets the player pull tissues one by one to reach the batteries. Each tap on the touch area runs
 * pull, which counts in pulled_, and the last pull stores TissuesPulled, from which loadLayer
 * later hides the tissues and the touch area.
 */
#include "rooms/views01_04/Tissue1.h"

using namespace engine;

namespace {
constexpr int TISSUE_COUNT = 5;
}

void Tissue1::build() {
    offers(Items::Batteries, "battery");
    onTap("touch", [this] { pull(); });
}

void Tissue1::loadLayer() {
    showIf("bonsai", !used(Items::Scissors));
    showIf("touch", !done(Conditions::TissuesPulled));
    for (int number = 1; number <= TISSUE_COUNT; ++number) {
        showIf(numbered("tissue_", number), !done(Conditions::TissuesPulled));
    }
}

void Tissue1::pull() {
    constexpr float pullTime = 0.5f;
    // Input is blocked while a tissue flies off, since pulled_ rises only when the 0.5 s are over;
    // a tap in between would pick the same tissue again.
    play(Block::Input, {{0, Sounds::TISSUE},
                        {node<Node>(numbered("tissue_", pulled_ + 1)),
                         act::together({act::moveBy(pullTime, {0, 200}), act::fadeOut(pullTime)})},
                        {pullTime, [this] {
                             // The first pull takes tissue_1 and makes the count 1; the fifth
                             // makes it 5, which ends the pulling.
                             if (++pulled_ == TISSUE_COUNT) {
                                 hide("touch");
                                 complete(Conditions::TissuesPulled);
                             }
                         }}});
}
