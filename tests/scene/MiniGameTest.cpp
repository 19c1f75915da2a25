#include "DialogTest.h"
#include "host/Host.h"
#include "minigames/TowerOfHanoi.h"

using namespace engine;
using MiniGameTest = DialogTest;

TEST_F(MiniGameTest, HanoiFollowsTheWindowsShape) {
    const auto reshape = [this](float frameOut) {
        host::define(host::GET_FRAME_OUT_HEIGHT, [frameOut] { return frameOut; });
        wait(0.2f);
    };
    reshape(0);
    scene().addObjectLayer(TowerOfHanoi::create());
    const Node& base = part(*scene().getCurrentObjectLayer(), "base");
    const auto& strip = dynamic_cast<ImageView&>(part(*scene().getCurrentObjectLayer(), "front/obj_top"));
    const float restingY = base.y();

    reshape(124.5f);
    EXPECT_EQ(base.y(), restingY - 120);
    reshape(0);
    EXPECT_EQ(base.y(), restingY);
    EXPECT_NE(strip.textureName().find("FindGame"), std::string::npos);
}

TEST_F(MiniGameTest, LeavingForTheTitleGivesTheSwipesBack) {
    scene().addObjectLayer(TowerOfHanoi::create());
    EXPECT_FALSE(GameScene::canSwipe());
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
    wait(5);
    EXPECT_TRUE(GameScene::canSwipe());
}
