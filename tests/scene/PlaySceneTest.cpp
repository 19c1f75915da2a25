/*
 * Drives the play scene by drags, taps and drops and checks how it answers: turning the room,
 * stacking and closing layers, picking up and using items, and opening the memo pad. Many tests
 * push a Probe, a plain close-up whose role and load count they can reach, and read the result
 * from the depth of the layer stack, where the room itself counts as one. Limits are tested on
 * both sides, with a value that just fails and one that just passes.
 */
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SentenceManager.h"
#include "host/Host.h"
#include "minigames/TowerOfHanoi.h"
#include "rooms/mechanisms/LockPanel.h"
#include "rooms/views01_04/CupBoardLeftInput3.h"
#include "rooms/views01_04/Mirror4.h"
#include "scene/FrameLayer.h"
#include "scene/MemoLayer.h"
#include "scene/MenuLayer.h"
#include "scene/SampleLayer.h"

#include "DialogTest.h"

using namespace engine;
using Direction = ObjectLayer::Direction;

namespace {

constexpr Vec2 MIDDLE{320, 700};

/// A close-up whose one spot covers (100, 300) to (200, 500) of the screen.
class Probe final : public Screen<Probe, CloseUp> {
public:
    static constexpr auto LAYER_NAME = SampleLayer::LAYER_NAME;
    // The middle of the spot on the screen: 100 + 100 / 2 across and 300 + 200 / 2 up.
    static constexpr Vec2 SPOT{150, 400};

    using CloseUp::accepts;
    using CloseUp::play;
    using CloseUp::setBonusGameItem;
    using CloseUp::setItemEvent;

    Role role() const override { return playedRole; }
    void loadLayer() override { ++loads; }

    // Read anew at each call of role, so a test can change it while the layer is open.
    Role playedRole = Role::CloseUp;
    int loads = 0;
    Widget* spot = nullptr;

private:
    void build() override {
        spot = &front().addChild(make<ImageView>());
        spot->setName("spot");
        spot->setAnchor({0, 0});
        // Relative to the front node, which starts 200 above the bottom of the screen; y 100 here
        // is therefore 300 there. The zero anchor makes this the lower left corner.
        spot->setPosition({100, 100});
        spot->setSize({100, 200});
        spot->setTouchEnabled(true);
    }
};

/// Matches from the start, and opens with the bars in view.
class MatchingLock final : public Screen<MatchingLock, LockPanel> {
public:
    static constexpr auto LAYER_NAME = SampleLayer::LAYER_NAME;
    static constexpr auto CONDITION = Conditions::PhoneUnlocked;

    MatchingLock() : Screen(CONDITION) {}

private:
    // The lock needs no input to open. Its close only completes the condition and leaves the layer
    // on the stack, so a changed depth shows that something else removed it.
    bool isAnswerSet() const override { return true; }
    void close() override { complete(CONDITION); }
};

class PlaySceneTest : public DialogTest {
protected:
    template <class Layer>
    static Layer& push() {
        // The local reference ends with this function, so the returned layer is valid only as long
        // as the scene keeps it.
        const Ref<Layer> layer = Layer::create();
        scene().addObjectLayer(layer);
        return *layer;
    }
    static std::size_t depth() { return scene().getObjectLayers().size(); }
    /// The scene's shown child of this class, or null.
    template <class Layer>
    static Layer* overlay() {
        for (const Ref<Node>& child : scene().children()) {
            if (auto* layer = dynamic_cast<Layer*>(child.get()); layer && layer->isVisible()) {
                return layer;
            }
        }
        return nullptr;
    }
    static void hold(Items item) { scene().inventory().addItem(item, false); }

    void swipeDown() { drag(MIDDLE, MIDDLE + Vec2{0, -100}); }
    // A pad that opens stays open, so the caller has to close it before going on.
    bool memoOpens() {
        drag({630, 700}, {500, 700});
        wait(0.4f);
        return overlay<MemoLayer>() != nullptr;
    }
    void drop(Items item, Vec2 location) {
        // The item must already be in the bar, as its slot is looked up by the item's number and
        // used without a check.
        const Node& slot = *part(scene().getItemListLayer(), "itemList").findChildByTag(static_cast<int>(item));
        drag(slot.toWorld().apply(slot.size().center()), location);
    }
};

} // namespace

TEST_F(PlaySceneTest, ASwipeTurnsTheRoomOnlyWithinItsBounds) {
    struct Case {
        Vec2 from;
        Vec2 travel;
        Direction facing;
    };
    // Starting exactly on either limit does not count as a swipe; one unit further inside does.
    const float top = scene().header().y() - 300;
    const float bottom = scene().backButton().y() + 50;
    // Nothing on the wall may take the drags that are too short for a swipe.
    scene().addChild(BaseLayer::create());
    // The cases build on each other, since each starts from the direction the last one left. A
    // turn needs more than 50 across and less than 50 up or down. The last four go from Front to
    // Left, back to Front, then to Right and Back.
    for (const auto& [from, travel, facing] : {
             Case{MIDDLE, {-50, 0}, Direction::Front},
             Case{MIDDLE, {50, 0}, Direction::Front},
             Case{MIDDLE, {-51, 50}, Direction::Front},
             Case{MIDDLE, {51, -50}, Direction::Front},
             Case{{320, top}, {-100, 0}, Direction::Front},
             Case{{320, bottom}, {-100, 0}, Direction::Front},
             Case{MIDDLE, {51, -49}, Direction::Left},
             Case{MIDDLE, {-51, 49}, Direction::Front},
             Case{{320, top - 1}, {-100, 0}, Direction::Right},
             Case{{320, bottom + 1}, {-100, 0}, Direction::Back},
         }) {
        drag(from, from + travel);
        EXPECT_EQ(scene().getCurrentObjectLayer()->getCurrentDirection(), facing)
            << "from y " << from.y << " by " << travel.x << ", " << travel.y;
        // Lets the turn finish before the next drag.
        wait(1.1f);
    }
}

TEST_F(PlaySceneTest, OnlyALongEnoughSwipeDownClosesACloseUpAndOnlyOne) {
    push<Probe>();
    push<Probe>();
    // Exactly 50 down is too short, and a sideways drag closes nothing, so the room and both
    // close-ups remain.
    drag(MIDDLE, MIDDLE + Vec2{0, -50});
    drag(MIDDLE, MIDDLE + Vec2{200, 0});
    EXPECT_EQ(depth(), 3);

    // One press serves both moves: at 51 down the top layer closes, and dragging on to 200 must
    // not close the next.
    director().pointerDown(MIDDLE);
    for (const float down : {51.0f, 200.0f}) {
        director().pointerMove(MIDDLE + Vec2{200, -down});
        director().step();
        EXPECT_EQ(depth(), 2);
    }
}

TEST_F(PlaySceneTest, TheMemoPadIsPulledFromTheRightEdge) {
    push<Probe>();
    // The pull must start to the right of 600 and travel more than 40: starting at 600 fails, and
    // so does going from 601 to 561, while 601 to 560 opens the pad.
    drag({600, 700}, {400, 700});
    drag({601, 700}, {561, 700});
    EXPECT_FALSE(overlay<MemoLayer>());
    drag({601, 700}, {560, 700});
    EXPECT_TRUE(overlay<MemoLayer>());
}

TEST_F(PlaySceneTest, TheStackShowsItsTopAndKeepsItsRoom) {
    const ObjectLayer& room = *scene().getCurrentObjectLayer();
    const Probe& middle = push<Probe>();
    push<Probe>();
    EXPECT_FALSE(room.isVisible() || middle.isVisible());
    EXPECT_FALSE(scene().leftButton().isVisible() || scene().rightButton().isVisible());

    // While this flag is set, the back button does nothing.
    GameManager::isTouch = true;
    tapOn(scene().backButton());
    EXPECT_EQ(depth(), 3);
    GameManager::isTouch = false;
    tapOn(scene().backButton());
    EXPECT_TRUE(middle.isVisible());
    // Loaded once when pushed and once more when the layer above it went away.
    EXPECT_EQ(middle.loads, 2);
    // The tap that was refused is counted too.
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 2);

    push<Probe>();
    GameManager::isTouch = true;
    // Asks for more layers than there are: the two close-ups go, the room stays, and the touch
    // lock set above is lifted as well.
    scene().removeObjectLayer(5);
    EXPECT_EQ(scene().getCurrentObjectLayer(), &room);
    EXPECT_TRUE(room.isVisible() && scene().leftButton().isVisible() && scene().rightButton().isVisible());
    EXPECT_FALSE(scene().backButton().isVisible() || GameManager::isTouch);
}

TEST_F(PlaySceneTest, TheBarsKeepToTheScreensEdges) {
    struct Case {
        bool tablet;
        float frameOut;
        float footer;
        float header;
        float scale;
    };
    // The bars do not move evenly: between 0 and 79.5 they shift by only half a unit, but at 80
    // they stand 35 further in than at 0, with the footer going from -55 to -20 and the header
    // from 1440 to 1405.
    for (const Case& screen : {Case{false, 79.5f, -54.5f, 1439.5f, 1}, Case{false, 0, -55, 1440, 1},
                               Case{false, 80, -20, 1405, 1}, Case{true, 160, 82, 1303, 0.9375f}}) {
        host::define(host::IS_TABLET, [screen] { return screen.tablet; });
        host::define(host::GET_FRAME_OUT_HEIGHT, [screen] { return screen.frameOut; });
        wait(0.2f);
        EXPECT_EQ(scene().footer().y(), screen.footer);
        EXPECT_EQ(scene().header().y(), screen.header);
        EXPECT_EQ(scene().backButton().scale(), screen.scale);
        // The negative sign is the button's upright flip, which resizing has to keep.
        EXPECT_EQ(scene().rightButton().scaleY(), -screen.scale);
    }
    // The sky is drawn for the whole design area, and shows at its edges before there is a room.
    const Rect sky = part(scene(), "backGround").boundingBox();
    EXPECT_EQ(sky.y, 0);
    EXPECT_EQ(sky.height, 1385);
}

TEST_F(PlaySceneTest, AFullBarLeavesTheItemLyingUntilASlotIsFree) {
    // Fills every slot with items of consecutive numbers. Sponge is the first of them, so removing
    // it later frees a slot.
    for (int slot = 0; slot < Inventory::SLOT_COUNT; ++slot) {
        hold(static_cast<Items>(static_cast<int>(Items::Sponge) + slot));
    }
    Probe::setItemEvent(Items::Phone, *push<Probe>().spot);
    tap(Probe::SPOT);
    wait(0.3f);
    EXPECT_FALSE(got(Items::Phone));
    const FrameLayer* notice = overlay<FrameLayer>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->frameNode->child<Text>("text").text(), sentence(Sentences::InventoryFull));

    // The notice has to be closed before the spot can be tapped again; the same spot then still
    // gives the item it withheld.
    tapOn(*notice->yesButton);
    ItemManager::getInstance()->removeItem(Items::Sponge);
    tap(Probe::SPOT);
    wait(0.3f);
    EXPECT_TRUE(held(Items::Phone));
}

TEST_F(PlaySceneTest, ADropHitsOnlyInsideTheTargetAndItsUseKeepsItsOwnBlock) {
    int uses = 0;
    Probe& probe = push<Probe>();
    // The callback starts a block of its own while the drop is being handled. Input must still be
    // blocked 1.5 seconds after the drop and free at 1.8, so ending the drop may not lift the
    // callback's block early.
    probe.accepts(Items::Sponge, "spot", [&uses, &probe] {
        ++uses;
        probe.play(Block::Input, {}, 1);
    });
    hold(Items::Sponge);
    // The middles of the four sides, exactly on the border, all miss; the corners used further
    // down lie one unit inside and hit.
    for (const Vec2 edge : {Vec2{100, 400}, Vec2{200, 400}, Vec2{150, 300}, Vec2{150, 500}}) {
        drop(Items::Sponge, edge);
        wait(0.8f);
    }
    EXPECT_EQ(uses, 0);

    for (const Vec2 corner : {Vec2{101, 301}, Vec2{199, 499}}) {
        drop(Items::Sponge, corner);
        wait(1.5f);
        EXPECT_TRUE(isBlocked());
        wait(0.3f);
        EXPECT_FALSE(isBlocked());
    }
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(depth(), 2);
}

TEST_F(PlaySceneTest, ACollectibleLiesThereFromTheClearUntilItIsFound) {
    const auto lies = [] {
        // Pushes a new layer at each call, because the spot's visibility is settled when the item
        // is set on it. The later tap reaches the topmost one.
        Widget& spot = *push<Probe>().spot;
        Probe::setBonusGameItem(Items::Bonus1, spot);
        return spot.isVisible();
    };
    EXPECT_FALSE(lies());
    complete(Conditions::GameCleared);
    EXPECT_TRUE(lies());
    tap(Probe::SPOT);
    wait(0.3f);
    EXPECT_TRUE(got(Items::Bonus1));
    EXPECT_FALSE(lies());
}

TEST_F(PlaySceneTest, TheSampleTakesNoItemAndLeavesASecondAfterItCloses) {
    SampleLayer& sample = push<SampleLayer>();
    EXPECT_FALSE(sample.canMix());
    sample.close();
    wait(0.9f);
    EXPECT_EQ(depth(), 2);
    wait(0.2f);
    EXPECT_EQ(depth(), 1);
}

TEST_F(PlaySceneTest, ASwipeDoesNotCloseALockThatMatchesOrOpens) {
    push<MatchingLock>();
    wait(0.1f);
    swipeDown();
    EXPECT_EQ(depth(), 2);

    // The finger comes down before the lock blocks input.
    director().pointerDown(MIDDLE);
    wait(0.4f);
    ASSERT_TRUE(done(MatchingLock::CONDITION));
    // The press came before the lock opened and the move comes after it, 200 down and thus long
    // enough for a swipe. It must still not close the layer.
    director().pointerMove({320, 500});
    director().pointerUp({320, 500});
    wait(1);
    EXPECT_EQ(depth(), 2);
    tapOn(scene().backButton());
    EXPECT_EQ(depth(), 1);
}

// A press shows on the button however short it is: a click whose release reaches the game in the same step as its
// touch would otherwise leave no trace of what was entered.
TEST_F(PlaySceneTest, ASequenceButtonShowsEveryPress) {
    const Node& button = part(push<CupBoardLeftInput3>(), "front/1");
    wait(0.5f);
    const Vec2 centre = button.toWorld().apply(button.size().center());
    // With 0 the press and release fall between the same two steps; 20 is a long hold.
    for (const int heldSteps : {0, 1, 20}) {
        director().pointerDown(centre);
        for (int step = 0; step < heldSteps; ++step) {
            director().step();
        }
        director().pointerUp(centre);
        float smallest = button.scale();
        // Keeps the smallest scale seen, since the button may shrink and recover within these
        // steps. It has to reach 0.9 and be back at 1 by the end.
        for (int step = 0; step < 20; ++step) {
            director().step();
            smallest = std::min(smallest, button.scale());
        }
        EXPECT_EQ(smallest, 0.9f) << heldSteps << " steps held";
        EXPECT_EQ(button.scale(), 1) << heldSteps << " steps held";
    }
}

TEST_F(PlaySceneTest, ASwipeClosesNoOpeningMiniGameOrSequence) {
    Probe& top = push<Probe>();
    for (const auto role : {ObjectLayer::Role::Opening, ObjectLayer::Role::MiniGame}) {
        top.playedRole = role;
        swipeDown();
        ASSERT_EQ(depth(), 2);
    }
    // Back in the ordinary role, the same layer resists only while the buttons are hidden and
    // closes afterwards, which shows that the role alone stopped the swipes before.
    top.playedRole = ObjectLayer::Role::CloseUp;
    GameManager::getInstance()->hiddenButtons(1);
    swipeDown();
    EXPECT_EQ(depth(), 2);
    wait(1);
    swipeDown();
    EXPECT_EQ(depth(), 1);
}

TEST_F(PlaySceneTest, ADragPuzzleKeepsSwipesOffThroughAFrameAndTheMemoPad) {
    push<Probe>();
    {
        const SwipeHold dragPuzzle;
        FrameLayer::createWithText(FrameLayer::FrameType::Ok, "Full")->show();
        tapOn(*overlay<FrameLayer>()->yesButton);
        swipeDown();
        ASSERT_TRUE(memoOpens());
        tapOn(part(*overlay<MemoLayer>(), "obj/close"));
        wait(0.4f);
        swipeDown();
        // Covers both swipes, the one after the frame closed and the one after the pad closed.
        EXPECT_EQ(depth(), 2);
    }
    swipeDown();
    EXPECT_EQ(depth(), 1);
}

TEST_F(PlaySceneTest, ClosingTheMenuGivesAMiniGameOrAMirrorNoMemoPad) {
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type.
    for (const auto open : {+[] { push<TowerOfHanoi>(); }, +[] { push<Mirror4>(); }}) {
        open();
        wait(3);
        tapOn(part(scene().addChild(MenuLayer::create()), "close"));
        ASSERT_FALSE(overlay<MenuLayer>());
        EXPECT_FALSE(memoOpens());
        EXPECT_FALSE(GameScene::canSwipe());
        scene().removeObjectLayer();
        wait(1);
    }
    // With the layers gone, swipes and the pad work again, so the refusals above came from the
    // layers and not from the closed menu.
    EXPECT_TRUE(GameScene::canSwipe());
    EXPECT_TRUE(memoOpens());
}
