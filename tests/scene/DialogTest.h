/*
 * Puts a running play scene under each test and touches it through the engine's director, by
 * screen position. The constructor starts the game in English; a test may call play again to begin
 * afresh, in another language if need be. TearDown expects the collected errors to be empty, so a
 * test that provokes some must clear them before it ends.
 */
#pragma once

#include "app/Wiring.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "scene/GameScene.h"
#include "support/GameTest.h"

/// The play scene in the first room, ready for input, with an empty title scene to leave to.
class DialogTest : public GameTest {
protected:
    DialogTest() { play(engine::Language::English); }

    void play(engine::Language language) {
        restart(language);
        unpackArchives();
        wireGame();
        SceneManager::registerScene(SceneType::Title, [] { return engine::make<Ombrik::Scene>(); });
        complete(Conditions::TutorialDone);
        complete(Conditions::Opening1Seen);
        engine::director().runScene(SceneManager::getInstance()->scene(SceneType::Play));
        wait(2.5f);
    }

    void TearDown() override { EXPECT_EQ(errors, std::vector<std::string>{}); }

    static GameScene& scene() { return *GameScene::current(); }
    /// A node of the layer's layout.
    static engine::Node& part(const engine::Node& layer, std::string_view path) {
        return layer.children().front()->child(path);
    }
    // Blocked means that exactly one node is hit at this point in mid-screen; none or several
    // count as open.
    static bool isBlocked() {
        const auto nodes = engine::director().nodesAt({320, 700});
        return nodes.size() == 1;
    }

    void tapOn(const engine::Node& node) { tap(node.toWorld().apply(node.size().center())); }
    // Press, move and release each get a step of their own, and the move jumps to the end in one
    // go.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::director().pointerDown(from);
        engine::director().step();
        engine::director().pointerMove(to);
        engine::director().step();
        engine::director().pointerUp(to);
        engine::director().step();
    }
};
