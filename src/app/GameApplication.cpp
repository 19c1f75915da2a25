/*
 * Sets the game up at launch and starts it with the splash scene, then stops and saves it when it
 * goes to the background and starts it again on its return. The banners are hidden and shown again
 * only while there is a play scene.
 */
#include "app/GameApplication.h"

#include "app/KeyButtons.h"
#include "app/Wiring.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/DownloadManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/TextureManager.h"
#include "engine/Log.h"
#include "host/NativeLauncher.h"
#include "scene/GameScene.h"

using namespace engine;

void GameApplication::applicationDidFinishLaunching() {
    // The screens' layouts say how they stand on each, so that no screen asks again.
    const bool tablet = NativeLauncher::isTablet();
    director().setLayoutVariant(tablet ? "tablet" : "phone");
    // The two sizes are those of DesktopHost's TABLET_VIEW and FULL_VIEW, from which frameOutOf
    // reckons what the screen leaves out, so they have to change together.
    if (tablet) {
        director().setDesignResolution({640, 1065}, ResolutionPolicy::ShowAll);
    } else {
        director().setDesignResolution({640, 1385}, ResolutionPolicy::NoBorder);
    }
    backend().keepScreenOn();
    for (const std::string& folder : Constants::SearchPath::LIST) {
        engine::log("%s", folder.c_str());
        files().addSearchPath(folder);
    }
    director().setDefaultFont(Fonts::DEFAULT);
    director().setKeyButtons(keyButton);
    wireGame();

    TextureManager::getInstance();
    // The search paths, the font, the keys and the wiring are all set by now, before the first
    // scene is asked for.
    director().runScene(SceneManager::getInstance()->scene(SceneType::Splash));
    DownloadManager::getInstance();
}

void GameApplication::applicationDidEnterBackground() {
    director().stopAnimation();
    CsvManager::getInstance()->saveAll();
    if (GameScene::current()) {
        NativeLauncher::hideFooterBanner();
        NativeLauncher::hideHeaderBanner();
    }
}

void GameApplication::applicationWillEnterForeground() {
    engine::log("applicationWillEnterForeground");
    director().startAnimation();
    if (const GameScene* scene = GameScene::current()) {
        scene->save();
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
    }
}
