#include "app/Wiring.h"

#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "frontend/ClearScene.h"
#include "frontend/Opening.h"
#include "frontend/SplashScene.h"
#include "frontend/TitleScene.h"
#include "frontend/TutorialRoom.h"
#include "items/BonusListLayer.h"
#include "items/CutIns.h"
#include "items/HintViewLayer.h"
#include "items/ItemListLayer.h"
#include "rooms/views01_04/Aircon3.h"
#include "rooms/views01_04/View1_4.h"
#include "scene/Backdrop.h"
#include "scene/GameScene.h"
#include "scene/ScriptChooser.h"

namespace {

GameScene::LayerFactory backdrop(const char* picture) {
    return [picture] { return engine::make<Backdrop>(picture); };
}

engine::Ref<GameScene> playScene() {
    return GameScene::create({
        .inventoryBar = &ItemListLayer::create,
        .bonusCounter = &BonusListLayer::create,
        .hintWindow = &HintViewLayer::create,
        .tutorialRoom = &TutorialRoom::create,
        .nightRoom = &View1_4::create,
        .diningRoom = backdrop("backdrop_dining.jpg"),
        .morningRoom = backdrop("backdrop_morning.jpg"),
        .eveningRoom = backdrop("backdrop_evening.jpg"),
        .openings = {&Opening1::create, &Opening2::create, &Opening3::create},
    });
}

} // namespace

void wireGame() {
    CutIns::nightAircon = &Aircon3::create;
    SentenceManager::setScriptChooser(&showScriptChooser);
    SceneManager::registerScene(SceneType::Splash, &SplashScene::create);
    SceneManager::registerScene(SceneType::Title, &TitleScene::create);
    SceneManager::registerScene(SceneType::Play, &playScene);
    SceneManager::registerScene(SceneType::Clear, &ClearScene::create);
}
