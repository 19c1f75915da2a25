#include "rooms/views01_04/IhHeater3.h"

using namespace engine;

namespace {
constexpr float BOIL_TIME = 1.2f;
}

void IhHeater3::build() {
    particles("particle").stopSystem();
    accepts(
        Items::Water, "touch", [this] { pour(); }, [this] { return isLidOpen(); });
    accepts(Items::Cord, "touch", [this] { plugIn(); });
    // The first tap lifts the lid, whichever item is selected.
    setWidgetEvent(node("touch"), [this] {
        if (!isLidOpen() && !got(Items::Kettle)) {
            openLid();
        } else if (canMix()) {
            mix();
        }
    });
}

void IhHeater3::loadLayer() {
    opaqueIf("connect", used(Items::Cord));
    opaqueIf("kettle", !got(Items::Kettle));
    showIf("art", used(Items::Sponge));
    showIf("book", done(Conditions::BooksSorted));
}

bool IhHeater3::isLidOpen() const {
    return node("kettle/open").isVisible();
}

void IhHeater3::openLid() {
    hide("kettle/shut");
    reveal("kettle/open");
    opaqueIf("kettle/water", used(Items::Water));
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

void IhHeater3::pour() {
    const bool boils = used(Items::Cord);
    // Boiling goes on after the timeline.
    play(Block::CutScene,
         {{node<Node>("action"), glimpse()},
          {1, Sounds::TEA_SHORT},
          {2, node<Node>("kettle/water"), act::fadeIn(1)},
          {2,
           [this, boils] {
               if (boils) {
                   after(2, [this] { boil(); });
               } else {
                   consume(Items::Water);
               }
           }}},
         boils ? std::optional(4 + BOIL_TIME) : std::nullopt);
}

void IhHeater3::plugIn() {
    const bool boils = used(Items::Water);
    play(Block::CutScene, {{0, Sounds::CORD}, {node<Node>("connect"), {act::fadeIn(1), act::call([this, boils] {
                                                                           boils ? boil() : consume(Items::Cord);
                                                                       })}}},
         boils ? std::optional(2 + BOIL_TIME) : std::nullopt);
}

// The second item is kept until the kettle is given, so a game that stops before then can use it again.
void IhHeater3::boil() {
    particles("particle").resetSystem();
    playEffect(Sounds::POT);
    animate("kettle", {act::delay(1), act::call([this] { particles("particle").stopSystem(); }), act::fadeOut(0.2f),
                       act::call([] {
                           const CsvManager::Batch oneSave;
                           consume(Items::Water);
                           consume(Items::Cord);
                           give(Items::Kettle);
                       })});
}
