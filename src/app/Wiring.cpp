#include "app/Wiring.h"

#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "frontend/ClearScene.h"
#include "frontend/SplashScene.h"
#include "frontend/TitleScene.h"
#include "items/BonusListLayer.h"
#include "items/CutIns.h"
#include "items/HintViewLayer.h"
#include "items/ItemListLayer.h"
#include "rooms/views01_04/Aircon3.h"
#include "rooms/views01_04/AmenityBox4.h"
#include "rooms/views01_04/Bookshelf3.h"
#include "rooms/views01_04/View1_4.h"
#include "scene/GameScene.h"
#include "scene/ScriptChooser.h"

namespace {

engine::Ref<ObjectLayer> emptyLayer() {
    return engine::make<ObjectLayer>();
}

engine::Ref<GameScene> playScene() {
    return GameScene::create({
        .inventoryBar = &ItemListLayer::create,
        .bonusCounter = &BonusListLayer::create,
        .hintWindow = &HintViewLayer::create,
        .tutorialRoom = &emptyLayer,
        .nightRoom = &View1_4::create,
        .diningRoom = &emptyLayer,
        .morningRoom = &emptyLayer,
        .eveningRoom = &emptyLayer,
        .openings = {&emptyLayer, &emptyLayer, &emptyLayer},
    });
}

} // namespace

void wireGame() {
    CutIns::nightAircon = &Aircon3::create;
    ProgressManager::onReset(Reset::NewGame, &AmenityBox4::resetScrews);
    SentenceManager::setScriptChooser(&showScriptChooser);
    SceneManager::registerScene(SceneType::Splash, &SplashScene::create);
    SceneManager::registerScene(SceneType::Title, &TitleScene::create);
    SceneManager::registerScene(SceneType::Play, &playScene);
    SceneManager::registerScene(SceneType::Clear, &ClearScene::create);
    ProgressManager::onReset(Reset::Evening, [] { Bookshelf3::savePositions({}); });
}
