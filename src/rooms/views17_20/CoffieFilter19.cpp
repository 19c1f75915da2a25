#include "rooms/views17_20/CoffieFilter19.h"

#include "core/ItemManager.h"

using namespace engine;

void CoffieFilter19::build() {
    // The steam is the pouring's: a filter seen again later stands cold.
    particles("particle").stopSystem();
    accepts(
        Items::EveningPhone, "touch", [this] { scan(); },
        [this] { return !done(Conditions::CupScanned) && !node("cup").isVisible(); });
    accepts(Items::GroundCoffee, "touch", [this] { addPowder(); });
    accepts(
        Items::BoiledKettle, "touch", [this] { pour(); }, [this] { return node("powder").opacity() == 255; });
}

void CoffieFilter19::loadLayer() {
    const bool drunk = done(Conditions::CoffeeDrunk);
    opaqueIf("powder", used(Items::GroundCoffee) && !drunk);
    opaqueIf("filter", !used(Items::BoiledKettle));
    showIf("cup", !drunk);
    // The sugar goes into the coffee, as on the table and the wall.
    showIf("suger", !drunk);
}

void CoffieFilter19::addPowder() {
    consume(Items::GroundCoffee);
    play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("powder"), act::fadeIn(1)}});
}

void CoffieFilter19::pour() {
    consume(Items::BoiledKettle);
    play(Block::CutScene,
         {{2, Sounds::TEA_SHORT},
          {node<Node>("kettle"), {act::fadeIn(1), act::delay(4), act::fadeOut(1)}},
          {2, node<Node>("action"), act::fadeIn(1)},
          {4, node<Node>("action"), act::fadeOut(1)},
          {4, node<Node>("powder"), act::fadeOut(1)},
          {4, node<Node>("filter"), act::fadeOut(1)},
          {4, [this] { particles("particle").resetSystem(); }}},
         5);
}

// The phone is kept: its picture turns to the page that the code led to.
void CoffieFilter19::scan() {
    complete(Conditions::CupScanned);
    play(Block::CutScene,
         {{1, Sounds::CAMERA_1},
          {node<Node>("phone"), {act::fadeIn(1), act::delay(1), act::fadeOut(0.2f)}},
          {2,
           [] {
               ItemManager* items = ItemManager::getInstance();
               items->showItemViewLayer(Items::EveningPhone);
               items->loadTexture();
           }},
          {2, Sounds::ITEM_GET}},
         2.2f);
}
