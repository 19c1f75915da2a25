/*
 * Runs the water on a tap and swaps the empty kettle for a filled one. The kettle is accepted only
 * at opacity 255, so not during the water's one-second fade-in.
 */
#include "rooms/views13_16/KettleFaucet16.h"

using namespace engine;

void KettleFaucet16::build() {
    accepts(
        Items::EmptyKettle, "touch",
        [] {
            playEffect(Sounds::GLASS_PURING);
            const CsvManager::Batch oneSave;
            consume(Items::EmptyKettle);
            give(Items::FilledKettle);
        },
        [this] { return isRunning(); });
    onTap("touch", [this] {
        // Water already running or fading in ignores further taps.
        if (node("water").opacity() == 0) {
            play(Block::CutScene, {{0, Sounds::WATER_CLOSE}, {node<Node>("water"), act::fadeIn(1)}});
        }
    });
}
