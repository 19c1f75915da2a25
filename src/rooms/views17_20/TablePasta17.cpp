/*
 * Uses two items on one spot, in a fixed order: the fork clears the plate, and only then does the
 * pen find ink. The used fork links the two steps, as both the pen's test and loadLayer() read it.
 */
#include "rooms/views17_20/TablePasta17.h"

#include "core/Languages.h"

using namespace engine;

namespace {
constexpr float SLURP_VOLUME = 0.5f;
} // namespace

void TablePasta17::build() {
    accepts(Items::Fork, "touch", [this] { eat(); });
    // The pen finds the sauce only under the eaten pasta.
    accepts(
        Items::EveningPen, "touch", [this] { ink(); }, [] { return used(Items::Fork); });
}

void TablePasta17::loadLayer() {
    showIf("pasta", !used(Items::Fork));
}

void TablePasta17::eat() {
    // The fork is used up before the cut-scene starts, so a reload would already show what the
    // curtain brings.
    consume(Items::Fork);
    play(Block::CutScene, {{node<Node>("fork"), {act::fadeIn(1), act::delay(1)}}, Step::curtain(2, [this] {
                               hide("fork");
                               hide("pasta");
                               // The language row of the device decides whether eating is heard.
                               if (LanguageRow::device().slurps) {
                                   playEffect(Sounds::RAMEN, SLURP_VOLUME);
                               }
                           })});
}

void TablePasta17::ink() {
    play(Block::CutScene, {{1, Sounds::INK},
                           {node<Node>("pen"), {act::fadeIn(1), act::delay(1)}},
                           {2,
                            [this] {
                                // The batch spans both changes, so that the pen and its inked
                                // successor change places in one save.
                                const CsvManager::Batch oneSave;
                                consume(Items::EveningPen);
                                give(Items::EveningInkedPen);
                            }},
                           {2, node<Node>("pen"), act::fadeOut(0.2f)}});
}
