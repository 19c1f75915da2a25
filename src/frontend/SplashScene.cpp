/*
 * Waits 2 s, then lets a single update start the crest's animation and the hand-over, as update
 * unschedules itself. handOver goes to the title, or to the choice of script when the language
 * offers one and none is stored.
 */
#include "frontend/SplashScene.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/Languages.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

SplashScene::SplashScene() : FrontEndScene(Constants::SplashScene::NAME), icon_(node("icon")) {}

void SplashScene::init() {
    after(2, [this] { scheduleUpdate(); });
}

void SplashScene::update(float /*seconds*/) {
    engine::log("update %d", static_cast<int>(DataManager::getInstance()->isFinishPersonalized));
    // The crest's run takes 2.1 s, so the hand-over comes just before its last swelling, from 1.3
    // to 2.1 s, which overlaps the way out.
    after(1.2f, [this] { handOver(); });
    icon_.run({act::delay(1), act::easeInOut(act::scaleBy(0.15f, 0.7f)), act::delay(0.15f),
               act::easeInOut(act::scaleTo(0.8f, 2.1f))});
    unscheduleUpdate();
}

void SplashScene::handOver() {
    if (LanguageRow::device().choosesScript() && store().getString(SentenceManager::LANGUAGE).empty()) {
        icon_.run(
            {act::fadeOut(1), act::delay(0.5f), act::call([] { SentenceManager::getInstance()->chooseScript(); })});
    } else {
        SceneManager::getInstance()->sceneWithFade(SceneType::Title);
    }
}
