/*
 * Checks what happens around a change of scene: who is told about the inventory, when the old
 * layer dies, how long touches are blocked, and when movies and texture sheets may load or end.
 * The fixture starts the game with fake scenes, and wait() moves the time on, so most tests act,
 * wait until just before or after a moment, and count what hangs on the current layer.
 */
#include "FakeScenes.h"
#include "core/Animator.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/TextureManager.h"
#include "core/TouchBlock.h"
#include "engine/VideoPlayer.h"
#include "engine/Widget.h"
#include "host/Host.h"

#include <algorithm>

namespace {

class Scenes : public SceneTest {
protected:
    static GameManager& game() { return *GameManager::getInstance(); }

    template <class T>
    static long count() {
        // Looks at direct children of the current layer, not deeper. A class derived from T counts
        // as well.
        return std::ranges::count_if(scenes().currentLayer->children(),
                                     [](const auto& child) { return dynamic_cast<T*>(child.get()) != nullptr; });
    }
};

void useEveryBarOperation() {
    ItemManager& items = *ItemManager::getInstance();
    items.addItem(Items::Mirror);
    items.setVisible(Items::Mirror, false);
    items.hidden(true);
    items.resetCurrentItemType();
    items.showItemViewLayer(Items::Mirror);
    items.closeItemViewLayer();
    items.loadTexture();
    items.removeItem(Items::Mirror);
}

} // namespace

TEST_F(Scenes, TheInventoryIsReachedOnlyWhileThePlaySceneIsCurrent) {
    using Change = Inventory::Change;
    int vibrations = 0;
    host::define(host::VIBRATION, [&](float) { ++vibrations; });
    DataManager::getInstance()->saveVibFlg(true);
    useEveryBarOperation();
    EXPECT_FALSE(got(Items::Mirror));

    std::vector<std::pair<Change, Items>> told;
    const Inventory::Subscription watching =
        enterPlay().inventory().subscribe([&](Change change, Items item) { told.emplace_back(change, item); });
    useEveryBarOperation();
    scenes().sceneWithFade(SceneType::Title);
    wait(3);
    // The third run, with the title current. Like the first, before there was a play scene, it
    // must tell nobody and not vibrate, so the nine entries below and the one vibration come from
    // the second run. There addItem accounts for the first two entries, and the other calls for
    // one each, in their order.
    useEveryBarOperation();
    const std::vector<std::pair<Change, Items>> expected{
        {Change::Added, Items::Mirror},      {Change::WindowOpened, Items::Mirror},
        {Change::Visibility, Items::Mirror}, {Change::Visibility, Items::None},
        {Change::Selection, Items::None},    {Change::WindowOpened, Items::Mirror},
        {Change::WindowClosed, Items::None}, {Change::Pictures, Items::None},
        {Change::Refilled, Items::None},
    };
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(used(Items::Mirror));
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), Items::None);
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0);
}

TEST_F(Scenes, ALayerThatDiesWithTheLastSceneFindsNoCurrentLayer) {
    struct CloseUp : engine::Node {
        explicit CloseUp(std::optional<bool>& sawLayer) : sawLayer(sawLayer) {}
        ~CloseUp() override { sawLayer = SceneManager::getInstance()->currentLayer != nullptr; }
        std::optional<bool>& sawLayer;
    };
    // Starts empty, and empty does not equal false, so the check below also proves that the
    // destructor ran.
    std::optional<bool> sawLayer;
    enterPlay().addChild(engine::make<CloseUp>(sawLayer));
    restart();
    EXPECT_EQ(sawLayer, false);
}

TEST_F(Scenes, ANewLayerIsMadeWhileTheOldOneIsStillCurrent) {
    host::define(host::IS_TABLET, [] { return true; });
    enterPlay();
    // The scene type is checked inside the factory, as that is the moment when the new layer is
    // being made.
    SceneManager::registerScene(SceneType::Title, [] {
        EXPECT_EQ(scenes().getSceneType(), SceneType::Play);
        return engine::make<Ombrik::Scene>();
    });
    scenes().sceneWithFade(SceneType::Title);
    wait(2.1f);
    ASSERT_TRUE(scenes().currentLayer);
    EXPECT_EQ(scenes().currentLayer->y(), -160);
    EXPECT_EQ(engine::director().runningScene(), scenes().currentScene);
}

TEST_F(Scenes, BlocksSwallowTouchesUntilTheyEnd) {
    int taps = 0;
    auto& button = enterPlay().addChild(engine::make<engine::Button>());
    button.setSize({2000, 2000});
    button.setGlobalZ(255);
    button.onTap([&] { ++taps; });

    game().beginIgnoringInteractionEvents(5);
    game().beginIgnoringInteractionEvents(1);
    game().createTouchBlockLayer(2);
    // The two calls to beginIgnoringInteractionEvents share one block, and createTouchBlockLayer
    // adds its own. After 1.1 seconds one is left, so the later call's 1 second replaced the 5.
    // The other ends at 2 seconds, before the second tap at 2.1.
    EXPECT_EQ(count<TouchBlock>(), 2);
    wait(1.1f);
    EXPECT_EQ(count<TouchBlock>(), 1);
    tap({320, 700});
    EXPECT_EQ(taps, 0);
    wait(1);
    tap({320, 700});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, TheSharedBlockIsForgottenWithItsScene) {
    enterPlay();
    // With no pause the old layer is still current, so the second call must not add a block. After
    // 3 seconds the old block has gone with its scene, so the same call has to make a new one.
    for (const float pause : {0.f, 3.f}) {
        game().beginIgnoringInteractionEvents();
        scenes().sceneWithFade(SceneType::Play);
        wait(pause);
        game().beginIgnoringInteractionEvents();
        EXPECT_EQ(count<TouchBlock>(), 1);
        wait(3);
        // For the first pause the block died with the old layer, and ending it now must not reach
        // for it.
        game().endIgnoringInteractionEvents();
        EXPECT_EQ(count<TouchBlock>(), 0);
    }
}

TEST_F(Scenes, TheCurtainHidesItsCallbackAndTheButtons) {
    FakePlayScene& scene = enterPlay();
    std::optional<int> opacity;
    // The curtain is the last child when the callback runs, so its opacity tells whether the
    // screen is fully covered.
    scenes().fade([&] { opacity = scene.children().back()->opacity(); }, 2);
    wait(2.9f);
    EXPECT_FALSE(opacity);
    wait(3);
    EXPECT_EQ(opacity, 255);
    // At 5.9 seconds the callback has run but the buttons are still hidden. They return by 6.1.
    EXPECT_FALSE(scene.buttonsShown);
    wait(0.2f);
    EXPECT_TRUE(scene.buttonsShown);
    EXPECT_EQ(count<TouchBlock>(), 0);

    // Buttons that were hidden before a fade must stay hidden after it.
    game().hiddenButtons();
    scenes().fade([] {});
    wait(4);
    EXPECT_FALSE(scene.buttonsShown);
}

TEST_F(Scenes, AMovieNeedsMusicAndItsFile) {
    const Animator& animator = *Animator::getInstance();
    EXPECT_TRUE(animator.canShow(Animator::TITLE_MOVIE));
    EXPECT_FALSE(animator.canShow(Animator::ENDING_MOVIE));
    // The ending movie cannot be shown until its file is there. With the music at 0 even the title
    // movie, whose file is present, is refused.
    putSavedFile(Animator::ENDING_MOVIE, "movie");
    EXPECT_TRUE(animator.canShow(Animator::ENDING_MOVIE));
    DataManager::getInstance()->saveBgmVolume(0);
    EXPECT_FALSE(animator.canShow(Animator::TITLE_MOVIE));
}

TEST_F(Scenes, OnlyTheIntroCanBeSkippedAndTheHostIsToldOnlyAfterTheTutorial) {
    std::vector<float> views;
    host::define(host::CREATE_VIEW, [&](float duration) { views.push_back(duration); });
    Animator& animator = *Animator::getInstance();
    enter(SceneType::Title);
    animator.showMovie(Animator::TITLE_MOVIE, 30);
    wait(2);
    // Stopping the intro takes its player away at once, and the play scene follows without the
    // rest of the 30 seconds.
    animator.stopVideo();
    EXPECT_EQ(count<engine::VideoPlayer>(), 0);
    wait(3);
    EXPECT_EQ(scenes().getSceneType(), SceneType::Play);

    complete(Conditions::TutorialDone);
    animator.showMovie(Animator::ENDING_MOVIE, 18);
    // Has no effect on the ending: its player is still there at 17.9 seconds and gone at 18.1.
    animator.stopVideo();
    wait(17.9f);
    EXPECT_EQ(count<engine::VideoPlayer>(), 1);
    wait(0.2f);
    EXPECT_TRUE(scenes().currentLayer->children().empty());
    // The 30 of the intro is missing because TutorialDone was not yet complete when it was shown.
    EXPECT_EQ(views, std::vector{18.f});
}

TEST_F(Scenes, EachStagePreloadsItsTwoSheets) {
    int stage = 0;
    for (const Conditions next : {Conditions::Stage1Left, Conditions::Stage2Left, Conditions::GameCleared}) {
        const TextureManager* textures = TextureManager::getInstance();
        wait(0.1f);
        // Stays at 2 in each round, since a restart begins the count again. The rounds run with no
        // stage left, then the first, then the second.
        EXPECT_EQ(textures->loadedCount, 2);
        EXPECT_TRUE(logged(std::to_string(++stage) + " 読み込みました"));
        complete(next);
        restart();
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}
