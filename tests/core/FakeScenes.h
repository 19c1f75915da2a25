/*
 * Provides scene tests with a play scene that records the calls to its handlers in plain fields,
 * and with a fixture that registers it beside an empty title scene. The registration happens in
 * the fixture's constructor, so a test can enter either scene from its first line.
 */
#pragma once

#include "core/PlayScene.h"
#include "core/Records.h"
#include "core/SceneManager.h"
#include "support/GameTest.h"

/// A play scene that only notes what it is asked.
class FakePlayScene : public PlayScene {
public:
    FakePlayScene() {
        // The handlers capture `this`, so they may be called only while this scene is alive.
        setHandlers({
            .setBarsVisible = [this](bool visible) { buttonsShown = visible; },
            .canHelpGame = [this] { return gameCanHelp; },
            .helpGame = [this] { ++gameHelped; },
            .showHint = [this](const Hint& hint) { hints.push_back(hint.getHintId()); },
        });
    }

    bool buttonsShown = true;
    bool gameCanHelp = false;
    int gameHelped = 0;
    std::vector<int> hints;
};

/// Has an empty title scene and the fake play scene.
class SceneTest : public GameTest {
protected:
    SceneTest() {
        SceneManager::registerScene(SceneType::Title, [] { return engine::make<Ombrik::Scene>(); });
        SceneManager::registerScene(SceneType::Play, [] { return engine::make<FakePlayScene>(); });
    }

    static SceneManager& scenes() { return *SceneManager::getInstance(); }

    static void enter(SceneType type) {
        engine::director().runScene(scenes().scene(type));
        engine::director().step();
    }

    static FakePlayScene& enterPlay() {
        enter(SceneType::Play);
        // The cast to a reference throws std::bad_cast if the current layer is not the fake scene.
        return dynamic_cast<FakePlayScene&>(*scenes().currentLayer);
    }
};
