/*
 * Lights the candle with the match, then leaves the view. Two flames take part: one belongs to the
 * moving "action" picture, the other burns on the candle at every later visit.
 */
#include "rooms/views05_08/NabeCandle7.h"

using namespace engine;

namespace {
constexpr float LIT_SCALE = 0.877f;
constexpr float PULSE_LOW = 0.96f;
constexpr float PULSE_SECONDS = 0.8f;
} // namespace

void NabeCandle7::build() {
    particles("action/fire").stopSystem();
    accepts(Items::DiningMatch, "touch", [this] { light(); });
}

void NabeCandle7::loadLayer() {
    const bool lit = used(Items::DiningMatch);
    if (lit) {
        particles("particle").resetSystem();
    } else {
        particles("particle").stopSystem();
    }
    showIf("glow", lit);
    if (lit) {
        // One pulse takes 1.6 s, down to 0.96 and back to full size.
        animate("glow", act::forever({act::scaleTo(PULSE_SECONDS, PULSE_LOW), act::scaleTo(PULSE_SECONDS, 1)}));
    }
}

void NabeCandle7::light() {
    consume(Items::DiningMatch);
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {1, [this] { particles("action/fire").resetSystem(); }},
          {node<Node>("action"), {act::fadeIn(1), act::delay(1), act::easeInOut(act::scaleTo(1, LIT_SCALE), 2)}},
          {3, node<Node>("action"), act::fadeOut(1)},
          {3,
           [this] {
               // "action" has done its moves by 3 (1 + 1 + 1). The match is already consumed, so
               // loadLayer() now lights the candle itself.
               particles("action/fire").stopSystem();
               loadLayer();
           }},
          Step::leaveBehindCurtain(5, Sounds::POT)});
}
