#include "app/Wiring.h"

#include "app/Chapters.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "frontend/ClearScene.h"
#include "frontend/SplashScene.h"
#include "frontend/TitleScene.h"
#include "frontend/TutorialRoom.h"
#include "items/BonusListLayer.h"
#include "items/CutIns.h"
#include "items/HintViewLayer.h"
#include "items/ItemListLayer.h"
#include "rooms/views01_04/Aircon3.h"
#include "rooms/views13_16/Aircon15.h"
#include "scene/GameScene.h"
#include "scene/ScriptChooser.h"

namespace {

engine::Ref<GameScene> playScene() {
    return GameScene::create({
        .inventoryBar = &ItemListLayer::create,
        .bonusCounter = &BonusListLayer::create,
        .hintWindow = &HintViewLayer::create,
        .tutorialRoom = &TutorialRoom::create,
        .chapters = chapters(),
    });
}

} // namespace

void wireGame() {
    CutIns::nightAircon = &Aircon3::create;
    CutIns::eveningAircon = &Aircon15::create;
    SoundManager::setStageMusic(stageMusic(chapters()));
    SentenceManager::setScriptChooser(&showScriptChooser);
    SceneManager::registerScene(SceneType::Splash, &SplashScene::create);
    SceneManager::registerScene(SceneType::Title, &TitleScene::create);
    SceneManager::registerScene(SceneType::Play, &playScene);
    SceneManager::registerScene(SceneType::Clear, &ClearScene::create);
}
