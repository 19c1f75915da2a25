/*
 * Boils the kettle once water and cord have both been used. pour() and plugIn() each play their
 * own step and check whether the other item was used earlier: if not, they consume just their own
 * item; if so, they append boil(), which consumes both and gives the kettle. Water is accepted
 * only while the lid is open.
 */
#include "rooms/views01_04/IhHeater3.h"

#include "rooms/views01_04/Bookshelf3.h"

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
    Bookshelf3::standBooksIn(node<Node>("books"));
}

bool IhHeater3::isLidOpen() const {
    // The picture's visibility is the lid's only state, so openLid() has to switch it.
    return node("kettle/open").isVisible();
}

void IhHeater3::openLid() {
    hide("kettle/shut");
    reveal("kettle/open");
    // Water poured earlier shows at once; otherwise the picture stays clear until pour() fades it
    // in.
    opaqueIf("kettle/water", used(Items::Water));
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

void IhHeater3::pour() {
    Timeline pouring{
        {node<Node>("action"), glimpse()}, {1, Sounds::TEA_SHORT}, {2, node<Node>("kettle/water"), act::fadeIn(1)}};
    if (used(Items::Cord)) {
        // The water fades in from 2 to 3, so the boiling starts after it.
        boil(pouring, 4);
    } else {
        pouring.add({2, [] { consume(Items::Water); }});
    }
    play(Block::CutScene, pouring);
}

void IhHeater3::plugIn() {
    Timeline plugging{{0, Sounds::CORD}, {node<Node>("connect"), act::fadeIn(1)}};
    if (used(Items::Water)) {
        // Steam starts at 1, and the kettle fades from 2 to 2.2 and is then given. The hold lasts
        // 2 + 1.2 = 3.2.
        boil(plugging, 1);
        // The game's rule: input returns a second after the kettle is given.
        plugging.add(Step::hold(0, 2 + BOIL_TIME));
    } else {
        plugging.add({1, [] { consume(Items::Cord); }});
    }
    play(Block::CutScene, plugging);
}

// The second item is kept until the kettle is given, so a game that stops before then can use it again.
void IhHeater3::boil(Timeline& timeline, float at) {
    timeline.add({at, [this] { particles("particle").resetSystem(); }});
    timeline.add({at, Sounds::POT});
    timeline.add(
        {at,
         node<Node>("kettle"),
         {act::delay(1), act::call([this] { particles("particle").stopSystem(); }), act::fadeOut(0.2f), act::call([] {
              // Lives until the end of this lambda, so the batch spans all three changes.
              const CsvManager::Batch oneSave;
              consume(Items::Water);
              consume(Items::Cord);
              give(Items::Kettle);
          })}});
}
