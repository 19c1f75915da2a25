/*
 * Builds a play scene with one chapter and an empty room, and gives the item tests their means to
 * start it, find nodes in it and move a finger over it. The constructor registers the scenes,
 * play() prepares progress and items and then runs the scene, and the lookups work on whatever
 * scene is current from then on. Pointer helpers step the director after each event, so its effect
 * can be checked on the next line.
 */
#include "items/ItemsTest.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "items/BonusListLayer.h"
#include "items/HintViewLayer.h"
#include "scene/TutorialStep.h"

#include <algorithm>

using namespace engine;

namespace {

Ref<GameScene> playScene() {
    GameScene::Cast cast;
    cast.inventoryBar = &ItemListLayer::create;
    cast.bonusCounter = &BonusListLayer::create;
    cast.hintWindow = &HintViewLayer::create;
    // A chapter whose heater holds the kettle, as the evening's does.
    cast.chapters = {
        {.stage = StoryStage::Night,
         .sky = "sky_night.png",
         .rooms = {[] { return make<ObjectLayer>(); }},
         .outOfView =
             [](Items item) { return item == Items::EmptyKettle && GameManager::getInstance()->isKettleOnHeater; },
         .airconCutIn = ItemsTest::airconCutIn}};
    return GameScene::create(cast);
}

} // namespace

ItemsTest::ItemsTest() {
    // Registering hands over the function and builds nothing yet. The scene is made in play(), so
    // a test can still set airconCutIn before that.
    SceneManager::registerScene(SceneType::Play, &playScene);
    SceneManager::registerScene(SceneType::Clear, [] { return make<Ombrik::Scene>(); });
}

// The tutorial step, the cut-in and the chord source are static and outlive the fixture. They are
// put back here so that one test does not change the next.
ItemsTest::~ItemsTest() {
    EXPECT_EQ(errors, std::vector<std::string>{});
    TutorialStep::count = TutorialStep::NONE;
    airconCutIn = {};
    ItemManager::setChordSource(nullptr);
}

void ItemsTest::play(const std::vector<Items>& items) {
    unpackArchives();
    // The items are got before the scene runs, so the bar finds them when it is first filled.
    for (const Items item : items) {
        ItemManager::getInstance()->getItem(item).obtainItem();
    }
    complete(Conditions::TutorialDone);
    complete(Conditions::Opening1Seen);
    director().runScene(SceneManager::getInstance()->scene(SceneType::Play));
    wait(2.1f);
}

ItemListLayer& ItemsTest::bar() {
    return dynamic_cast<ItemListLayer&>(GameScene::current()->getItemListLayer());
}

Node* ItemsTest::slotOf(Items item) {
    // A slot's tag is the number of the item it holds. A slot that has the tag but is not shown
    // counts as no slot.
    Node* slot = shown("itemList")->findChildByTag(static_cast<int>(item));
    return slot && slot->isShown() ? slot : nullptr;
}

Node* ItemsTest::shown(std::string_view name) {
    const std::vector<Node*> nodes = director().shownNodes();
    // Searched from the back, where the topmost nodes are, so that of two windows with a "close"
    // the upper one is found.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [name](Node* node) { return node->name() == name; });
    return found == nodes.rend() ? nullptr : *found;
}

Vec2 ItemsTest::centerOf(const Node& node) {
    // Goes through the node's world transform, so the result also holds for a slot that is scaled
    // or away from home.
    return node.toWorld().apply(node.size().center());
}

void ItemsTest::lookAt(Items item) {
    inventory().showItemViewLayer(item);
    wait(0.4f);
}

void ItemsTest::closeWindow() {
    tap(centerOf(*shown("close")));
    wait(0.3f);
}

void ItemsTest::press(Vec2 location) {
    // finger_ keeps the last place, which lets release() lift the finger where it was without
    // being told.
    director().pointerDown(finger_ = location);
    director().step();
}

void ItemsTest::move(Vec2 location) {
    director().pointerMove(finger_ = location);
    director().step();
}

void ItemsTest::release() {
    director().pointerUp(finger_);
    director().step();
}

void ItemsTest::dragTo(Items item, Vec2 location) {
    // The item must have a shown slot. The whole way is one move, so the drag has to begin and
    // arrive in a single step.
    press(centerOf(*slotOf(item)));
    move(location);
}
