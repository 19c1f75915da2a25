/*
 * Takes the meat and then the spatula on the same spot, and shows how far the steak has come.
 * Progress is read from the used items, so loadLayer sets the picture at once, while cook and turn
 * play the same changes live.
 */
#include "rooms/views17_20/Chef17.h"

#include "rooms/views17_20/CounterDish17.h"
#include "rooms/views17_20/TableKnife17.h"

using namespace engine;

void Chef17::build() {
    opens<CounterDish17>("table");
    opens<TableKnife17>("right");
    accepts(Items::EveningMeat, "touch", [this] { cook(); });
    // The steak is turned only once it lies wholly on the pan.
    accepts(
        Items::EveningSpatula, "touch", [this] { turn(); }, [this] { return node<Node>("steak1").opacity() == 255; });
}

void Chef17::loadLayer() {
    const bool turned = used(Items::EveningSpatula);
    // Raw lasts from the meat to the spatula. The knife does not undo turned, so after the meal
    // the dish and both touch spots stay while complate goes.
    const bool raw = used(Items::EveningMeat) && !turned;
    const bool eaten = used(Items::EveningKnife);
    opaqueIf("steak1", raw);
    showIf("knife", eaten);
    showIf("complate", turned && !eaten);
    showIf("dish", turned);
    if (raw) {
        particles("steam").resetSystem();
    } else {
        particles("steam").stopSystem();
    }
    showIf("table", turned);
    showIf("right", turned);
}

void Chef17::cook() {
    consume(Items::EveningMeat);
    // This fade brings steak1 to 255, the value that the spatula's condition in build waits for.
    play(Block::CutScene, {{0, Sounds::COOKING},
                           {0, [this] { particles("steam").resetSystem(); }},
                           {node<Node>("steak1"), act::fadeIn(1)}});
}

// The chef turns the steak, and serves it behind a curtain.
void Chef17::turn() {
    consume(Items::EveningSpatula);
    // The action picture is full at 1 and holds until 2, so the two steaks change places at once
    // while it is fully shown, and only then does it fade.
    play(Block::CutScene, {{node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
                           {2,
                            [this] {
                                opaqueIf("steak1", false);
                                opaqueIf("steak2", true);
                                animate("action", act::fadeOut(1));
                            }},
                           {2, Sounds::COOKING},
                           Step::curtain(4, [this] {
                               // The four nodes revealed here are those that loadLayer shows for a
                               // turned, uneaten steak, so the two lists must change together.
                               reveal("complate");
                               hide("steak2");
                               hide("steam");
                               reveal("dish");
                               reveal("table");
                               reveal("right");
                           })});
}
