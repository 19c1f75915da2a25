/*
 * Shows the hearth burning until the extinguisher is used, and leads on to the birds and the
 * incense. Used and taken items decide each picture at load; extinguish() plays the change as one
 * timed scene and touches the items only near its end.
 */
#include "rooms/views13_16/FireplaceWhite14.h"

#include "rooms/views13_16/Birds14.h"
#include "rooms/views13_16/FireInsence14.h"

using namespace engine;

namespace {
// Just longer than the last step, which hands over the scissors at 7.5 s.
constexpr float SEQUENCE_SECONDS = 7.7f;
} // namespace

void FireplaceWhite14::build() {
    offers(Items::EveningScissors, "cissors");
    opens<Birds14>("bird");
    opens<FireInsence14>("insence_touch");
    accepts(Items::Extinguisher, "touch", [this] { extinguish(); });
    particles("smoke").stopSystem();
}

void FireplaceWhite14::loadLayer() {
    const bool burning = !used(Items::Extinguisher);
    if (burning) {
        particles("fire").resetSystem();
    } else {
        particles("fire").stopSystem();
    }
    // The fire covers the scissors until it is out; once given, they no longer lie there.
    showIf("touch", burning);
    showIf("cissors", !got(Items::EveningScissors));
    showIf("insence", !used(Items::Lighter));
    // Behind the incense from the start, as in the holder's close-up.
    showIf("key", !got(Items::EveningKey));
}

void FireplaceWhite14::extinguish() {
    // The extinguisher's spot goes at once; loadLayer would hide it only after the item counts as
    // used.
    hide("touch");
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {node<Node>("action"), {act::fadeIn(1), act::delay(5), act::fadeOut(1)}},
          {2,
           [this] {
               particles("smoke").resetSystem();
               reveal("action/jet");
           }},
          {2, Sounds::SPRAY},
          {3, Sounds::SPRAY},
          {4, [this] { particles("fire").stopSystem(); }},
          {5,
           [this] {
               particles("smoke").stopSystem();
               hide("action/jet");
           }},
          {7.5f,
           [this] {
               // Must stay a named local: it then lives to the end of the lambda and covers both
               // item changes.
               const CsvManager::Batch oneSave;
               consume(Items::Extinguisher);
               hide("cissors");
               give(Items::EveningScissors);
           }}},
         SEQUENCE_SECONDS);
}
