#include "rooms/views17_20/TablePot17.h"

using namespace engine;

namespace {
constexpr float EMPTYING = 0.2f;
} // namespace

void TablePot17::build() {
    offers(Items::Lighter, "item");
    // The scoop needs a bowl to fill, held but not selected.
    accepts(
        Items::EveningRiceScoop, "touch", [this] { serve(); }, [] { return got(Items::EveningBowl); });
}

// The lighter lies in view from the start, but the hand reaches it only once the steam is gone. Its spot lies over
// the pot's, which never hides, so that a tap there before is the pot's.
void TablePot17::loadLayer() {
    const bool full = !used(Items::EveningRiceScoop);
    opaqueIf("rice", full);
    if (full) {
        particles("particle").resetSystem();
    } else {
        particles("particle").stopSystem();
    }
    touchableIf("item", !full);
}

void TablePot17::serve() {
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
                           {2, node<Node>("rice"), act::fadeOut(EMPTYING)},
                           {2, node<Node>("action"), act::fadeOut(EMPTYING)},
                           {2, [this] {
                                touchableIf("item", true);
                                particles("particle").stopSystem();
                                const CsvManager::Batch oneSave;
                                consume(Items::EveningRiceScoop);
                                consume(Items::EveningBowl);
                                give(Items::EveningRice);
                            }}});
}
