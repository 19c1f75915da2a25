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
#include "items/HintViewLayer.h"
#include "items/ItemListLayer.h"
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
    SoundManager::setStageMusic(stageMusic(chapters()));
    SentenceManager::setScriptChooser(&showScriptChooser);
    SceneManager::registerScene(SceneType::Splash, &SplashScene::create);
    SceneManager::registerScene(SceneType::Title, &TitleScene::create);
    SceneManager::registerScene(SceneType::Play, &playScene);
    SceneManager::registerScene(SceneType::Clear, &ClearScene::create);
}
