/*
 * Checks the frames, memo pad and menu that open over the play scene. The tests open a dialog
 * through its own class or manager, touch its buttons by their place on the screen, and then look
 * at callbacks, parents, child nodes and the scene's state. Several of them set a lock or a hold
 * first, since a dialog must neither be stopped by the one nor lift the other when it closes.
 */
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SentenceManager.h"
#include "engine/DrawNode.h"
#include "scene/FrameLayer.h"
#include "scene/MemoLayer.h"
#include "scene/MenuLayer.h"

#include "DialogTest.h"

#include <algorithm>
#include <filesystem>

using namespace engine;
using FrameType = FrameLayer::FrameType;

namespace {

Ref<FrameLayer> showFrame(FrameType type, std::string_view message) {
    auto frame = FrameLayer::createWithText(type, message, FrameLayer::fileName::WARNING);
    frame->show();
    return frame;
}

// Gives null when the pad is missing or hidden after show, which is how a refused opening is told
// from a successful one.
MemoLayer* openMemo() {
    MemoManager::getInstance()->show();
    auto* pad = dynamic_cast<MemoLayer*>(GameScene::current()->findChild(MemoLayer::NAME));
    return pad && pad->isVisible() ? pad : nullptr;
}

} // namespace

TEST_F(DialogTest, NoLeavesTheFrameOpenAndRestsWhileYesClosesItDespiteTheTouchLock) {
    const auto frame = showFrame(FrameType::YesNo, "Well?");
    std::string answers;
    frame->setTouchEvent([&] { answers += 'y'; });
    frame->setTouchEventNo([&] { answers += 'n'; });
    GameManager::isTouch = true;
    // The answers come out as "nny": the second tap falls into the button's rest and is lost, the
    // one after the wait counts again, and the second Yes finds the frame already closed.
    tapOn(*frame->noButton);
    tapOn(*frame->noButton);
    wait(1);
    tapOn(*frame->noButton);
    tapOn(*frame->yesButton);
    tapOn(*frame->yesButton);
    GameManager::isTouch = false;
    EXPECT_EQ(answers, "nny");
    EXPECT_EQ(frame->parent(), nullptr);
}

TEST_F(DialogTest, TheKindOfFrameDecidesItsButtons) {
    const auto ok = showFrame(FrameType::Ok, "Full");
    EXPECT_EQ(ok->yesButton->x(), ok->frameNode->size().width / 2);
    EXPECT_EQ(ok->yesButton->title().text(), "");
    EXPECT_FALSE(ok->noButton->isVisible() || ok->closeButton->isVisible());

    const auto bare = showFrame(FrameType::NoButtons, "Wait");
    // The second frame lies over the first, so this tap must not reach the OK button beneath; if
    // it did, the first frame would lose its parent.
    tapOn(*ok->yesButton);
    EXPECT_TRUE(ok->parent() && bare->parent());
}

TEST_F(DialogTest, JapaneseShowsLetteringWhereThereIsSomeAndElseText) {
    play(Language::Japanese);
    const auto lettered = showFrame(FrameType::Ok, sentence(Sentences::InventoryFull));
    EXPECT_TRUE(lettered->frameNode->child("item").isVisible());
    EXPECT_FALSE(lettered->frameNode->child("restart").isVisible());
    EXPECT_EQ(lettered->frameNode->child<Text>("text").text(), "");

    const auto plain = showFrame(FrameType::YesNo, "もう動かせない！");
    EXPECT_EQ(plain->frameNode->child<Text>("text").text(), "もう動かせない！");
    EXPECT_EQ(plain->yesButton->title().text(), "");
}

TEST_F(DialogTest, ClosingADialogLeavesTheHoldsOfOthersInPlace) {
    {
        // Lives until the end of the block, so swipes must stay off although a frame and the pad,
        // opened and closed meanwhile, have come and gone.
        const SwipeHold dragPuzzle;
        showFrame(FrameType::Ok, "Full")->close();
        MemoLayer* pad = openMemo();
        wait(0.4f);
        pad->close();
        wait(0.4f);
        EXPECT_FALSE(GameScene::canSwipe());

        // Closing the menu must not undo this hold, so the pad stays shut until the block ends.
        const MemoManager::Hold miniGame;
        scene().addChild(MenuLayer::create()).close();
        wait(0.1f);
        EXPECT_EQ(openMemo(), nullptr);
    }
    EXPECT_TRUE(GameScene::canSwipe());
    EXPECT_NE(openMemo(), nullptr);
    wait(0.4f);
}

TEST_F(DialogTest, TheMenuLeadsToTheTitleAndOnlyRestartingErasesTheGame) {
    for (const bool restarts : {false, true}) {
        play(Language::English);
        // Makes sure that a touch has been counted; otherwise a count of zero after the restart
        // would prove nothing.
        tap({5, 700});
        tapOn(part(scene().addChild(MenuLayer::create()), restarts ? "retry" : "back"));
        tapOn(part(*scene().children().back(), "frame/Yes"));
        wait(2.5f);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Title);
        EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
        EXPECT_EQ(done(Conditions::Opening1Seen), !restarts);
        EXPECT_EQ(DataManager::getInstance()->getTouchCount() == 0, restarts);
    }
}

TEST_F(DialogTest, TheMemoPadUndoesWholeStrokesAndDrawsNothingWhileTyping) {
    const MemoLayer& pad = *openMemo();
    const auto strokes = [&] {
        return std::ranges::count_if(part(pad, "back").children(),
                                     [](const Ref<Node>& node) { return dynamic_cast<DrawNode*>(node.get()); });
    };
    wait(0.4f);
    drag({100, 500}, {300, 600});
    tap({400, 400});
    tapOn(part(pad, "obj/label"));
    // The pad is in typing mode after the tap on the label, so this drag adds no stroke. The two
    // counted are the earlier drag, as one whole stroke, and the single tap.
    drag({100, 700}, {300, 700});
    EXPECT_EQ(strokes(), 2);

    // The third round undoes with nothing left, which must do no harm.
    for (const int left : {1, 0, 0}) {
        tapOn(part(pad, "obj/back"));
        EXPECT_EQ(strokes(), left);
    }
    wait(0.2f);
    // Draws again without a second tap on the label, so the typing mode has ended by now.
    tap({400, 400});
    EXPECT_EQ(strokes(), 1);
    tapOn(part(pad, "obj/trash"));
    EXPECT_EQ(strokes(), 0);
}

TEST_F(DialogTest, SavesThatFailAreToldOfOnceAndTriedAgain) {
    const auto frames = [] {
        int count = 0;
        // Takes itself as its first argument because a lambda cannot call itself by name.
        const auto gather = [&](const auto& self, const Node& node) -> void {
            count += dynamic_cast<const FrameLayer*>(&node) != nullptr;
            for (const auto& child : node.children()) {
                self(self, *child);
            }
        };
        gather(gather, *GameScene::current());
        return count;
    };
    // As a full disk does: no file can be written.
    std::filesystem::create_directory(savedPath("Condition.csv.tmp"));
    // A directory holds the name of the temporary file, so both saves fail, yet a single frame may
    // appear.
    complete(Conditions::CallMade);
    complete(Conditions::IceArrived);
    wait(0.5f);
    EXPECT_EQ(frames(), 1);
    EXPECT_FALSE(errors.empty());

    std::filesystem::remove(savedPath("Condition.csv.tmp"));
    // The next completed condition triggers a new save, which succeeds now that the directory is
    // gone. The errors gathered before are then cleared for TearDown.
    complete(Conditions::AirconStarted);
    EXPECT_NE(savedFile("Condition.csv").find("2043,1"), std::string::npos);
    errors.clear();
}
