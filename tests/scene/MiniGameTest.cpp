/*
 * Opens mini games as layers over the play scene and checks what they do to their surroundings:
 * the layout under a changing window, the hold on swipes, the pictures in memory and the level
 * tables on disk. Host values and saved files are replaced before the step that reads them, and
 * waits give the game time to react.
 */
#include "DialogTest.h"
#include "engine/TextureCache.h"
#include "host/Host.h"
#include "minigames/PanelGame.h"
#include "minigames/SlidePuzzle.h"
#include "minigames/TowerOfHanoi.h"

using namespace engine;
using MiniGameTest = DialogTest;

TEST_F(MiniGameTest, HanoiFollowsTheWindowsShape) {
    const auto reshape = [this](float frameOut) {
        // The value is captured by copy because the host function is called after reshape has
        // returned.
        host::define(host::GET_FRAME_OUT_HEIGHT, [frameOut] { return frameOut; });
        wait(0.2f);
    };
    reshape(0);
    scene().addObjectLayer(TowerOfHanoi::create());
    const Node& base = part(*scene().getCurrentObjectLayer(), "base");
    const auto& strip = dynamic_cast<ImageView&>(part(*scene().getCurrentObjectLayer(), "front/obj_top"));
    const float restingY = base.y();

    reshape(124.5f);
    // A value of 124.5 lowers the base by 120, not by the full amount. Going back to 0 must
    // restore the exact resting place, so that shifts do not add up.
    EXPECT_EQ(base.y(), restingY - 120);
    reshape(0);
    EXPECT_EQ(base.y(), restingY);
    EXPECT_NE(strip.textureName().find("FindGame"), std::string::npos);
}

TEST_F(MiniGameTest, LeavingForTheTitleGivesTheSwipesBack) {
    scene().addObjectLayer(TowerOfHanoi::create());
    EXPECT_FALSE(GameScene::canSwipe());
    // The layer is not removed by hand here; leaving the scene alone has to end its hold on
    // swipes.
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
    wait(5);
    EXPECT_TRUE(GameScene::canSwipe());
}

// The pages of rules are large, and are not to stay in memory while the game is played.
TEST_F(MiniGameTest, ReadRulesLetTheirPicturesGo) {
    scene().addObjectLayer(TowerOfHanoi::create());
    wait(2);
    const Node& layer = *scene().getCurrentObjectLayer()->children().front();
    // Weak pointers watch the textures without keeping them alive, so they expire once the last
    // image lets go.
    std::vector<std::weak_ptr<Texture>> pictures;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        if (const auto* image = dynamic_cast<const ImageView*>(&node);
            image && image->textureName().starts_with("TowerOfHanoi/")) {
            pictures.emplace_back(textures().get(image->textureName()));
        }
        for (const auto& child : node.children()) {
            self(self, *child);
        }
    };
    gather(gather, *layer.findChild("tutorial_1"));
    gather(gather, *layer.findChild("tutorial_2"));
    // With no pictures gathered, the final count of zero would hold without proving anything.
    ASSERT_FALSE(pictures.empty());
    for (int page = 0; page < 2; ++page) {
        tapOn(*layer.findChild("black"));
        wait(2);
    }
    EXPECT_EQ(layer.findChild("tutorial_1"), nullptr);
    EXPECT_EQ(std::ranges::count_if(pictures, [](const auto& picture) { return !picture.expired(); }), 0);
}

// A saved level table can be damaged; the game opens on the shipped level instead of throwing or never being won.
TEST_F(MiniGameTest, ALevelThatDoesNotFitIsReplacedByTheShippedOne) {
    complete(Conditions::PanelRulesSeen);
    complete(Conditions::SlideRulesSeen);
    // The setup has eight cells where the hint has nine, so the row cannot fill the same board.
    putSavedFile("PanelGame.csv", "id,setup,hint\n1,0|0|0|1|1|1|0|1,1|0|1|0|1|0|0|1|0");
    // Each number from 1 to 9 occurs once, but the order has eleven inversions. With 9 as the gap
    // in the last place, an odd count can never be slid into order.
    putSavedFile("Puzzle_random.csv", "id,9\n1,5|6|2|1|3|8|4|7|9");
    for (const auto& open : {std::function([] { return engine::Ref<ObjectLayer>(PanelGame::create()); }),
                             std::function([] { return engine::Ref<ObjectLayer>(SlidePuzzle::create()); })}) {
        scene().addObjectLayer(open());
        wait(1);
        const auto holds = [](const auto& self, const Node& node, std::string_view name) -> bool {
            return node.name() == name ||
                   std::ranges::any_of(node.children(), [&](const auto& child) { return self(self, *child, name); });
        };
        EXPECT_TRUE(holds(holds, *scene().getCurrentObjectLayer(), "tile_9"));
        scene().removeObjectLayer();
        wait(1);
    }
    // One error for each damaged table, the panel game's first because it is opened first; they
    // are cleared for TearDown.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_NE(errors.front().find("PanelGame.csv"), std::string::npos);
    errors.clear();
}
