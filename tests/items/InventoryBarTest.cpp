/*
 * Drives the inventory bar through pointer input, as a player would, and checks which item is
 * current, which slot is lit, where slots rest and what the save file holds. Each test starts the
 * scene with play(), so the bar is already filled when the first tap falls. Slots are looked up by
 * item rather than by position, because a removal moves later items into other slots. The waits
 * let animations end before a position or a window flag is read.
 */
#include "items/ItemsTest.h"

using namespace engine;
using InventoryBarTest = ItemsTest;

TEST_F(InventoryBarTest, DragBeginsDownwardsOrSidewaysButNotUpwards) {
    play({Items::Sponge, Items::Spray});
    // The y axis points up, so a negative y is a pull down. On one axis 21 is enough and 19 is
    // not. {19, -19} is about 27 long and still no drag, so the axes are measured apart and not as
    // a straight line.
    const std::pair<Vec2, bool> cases[]{
        {{0, 21}, false}, {{19, -19}, false}, {{0, -21}, true}, {{21, 0}, true}, {{-21, 0}, true}};
    for (const auto& [travel, drags] : cases) {
        // The cases share one scene. Without this, an item selected in one pass could still be
        // current in the next, where None may be expected.
        inventory().resetCurrentItem();
        const Node& slot = *slotOf(Items::Spray);
        const Vec2 home = centerOf(slot);
        dragTo(Items::Spray, home + travel);
        EXPECT_EQ(slot.scale(), drags ? 2 : 1) << travel.x << ", " << travel.y;
        EXPECT_EQ(inventory().getCurrentItemType(), drags ? Items::Spray : Items::None);
        release();
        // The slot needs time to travel back before its place is compared with home.
        wait(0.3f);
        EXPECT_EQ(centerOf(slot), home);
    }
}

TEST_F(InventoryBarTest, RemovalEndsTheDragAndSendsTheSlotHome) {
    play({Items::Sponge, Items::Spray});
    const Vec2 home = centerOf(*slotOf(Items::Sponge));
    dragTo(Items::Sponge, WINDOW_CENTER);
    ASSERT_TRUE(bar().isSlotTouched());

    // The finger is still down here. The move and the release that follow belong to a drag that
    // has ended, so they must not carry the refilled slot away or select its new item.
    inventory().removeItem(Items::Sponge, true);
    EXPECT_FALSE(bar().isSlotTouched());
    move({100, 500});
    release();
    // With the Sponge gone, the Spray moves up into the first slot, so the Sponge's old centre is
    // where it must rest.
    EXPECT_EQ(centerOf(*slotOf(Items::Spray)), home);
    EXPECT_EQ(slotOf(Items::Spray)->scale(), 1);
    EXPECT_EQ(inventory().getCurrentItemType(), Items::None);
}

TEST_F(InventoryBarTest, ARefillPutsTheLightOutSoThatTheNextTapSelectsAgain) {
    play({Items::Sponge, Items::Spray, Items::Mirror});
    const auto lit = [](Items item) { return slotOf(item)->child("itemImage").opacity() == 255; };
    tapSlot(Items::Spray);
    EXPECT_TRUE(lit(Items::Spray));
    EXPECT_FALSE(lit(Items::Sponge));

    // Removing an unrelated item refills the bar. The light goes out while the Spray stays
    // current, so light and selection have to be checked apart.
    inventory().removeItem(Items::Mirror, true);
    EXPECT_FALSE(lit(Items::Spray));
    EXPECT_EQ(inventory().getCurrentItemType(), Items::Spray);
    // If this tap went by the current item alone, it would count as a second tap and open the
    // window. It must light the slot first, and the tap after it opens the window.
    tapSlot(Items::Spray);
    EXPECT_TRUE(lit(Items::Spray));
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    tapSlot(Items::Spray);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
}

TEST_F(InventoryBarTest, RemovalRecordsWhatWasGotWhetherOrNotItHasASlot) {
    std::vector<Items> fifteen;
    for (int id = static_cast<int>(Items::Sponge); id <= static_cast<int>(Items::Lever); ++id) {
        fifteen.push_back(static_cast<Items>(id));
    }
    play(fifteen);
    // The case depends on the Lever being got and yet having no slot, so the test stops here if
    // the bar should ever show it.
    ASSERT_EQ(slotOf(Items::Lever), nullptr);
    tapSlot(Items::Spray);

    inventory().removeItem(Items::Lever, true);
    inventory().removeItem(Items::Hammer, true);
    EXPECT_EQ(inventory().getCurrentItemType(), Items::Spray);
    // The checks come after a restart, so they cover what was kept and not just what was in
    // memory.
    restart();
    EXPECT_TRUE(used(Items::Lever));
    EXPECT_FALSE(used(Items::Hammer));
}

TEST_F(InventoryBarTest, RefillSavesNothingAndKeepsTheKettleOnItsHeater) {
    play({Items::Sponge, Items::EmptyKettle});
    const std::string saved = savedFile("Item.csv");
    ASSERT_FALSE(saved.empty());
    // Got straight through the manager, behind the inventory's back, so the bar has no slot for it
    // until the next refill.
    ItemManager::getInstance()->getItem(Items::Spray).obtainItem();
    GameManager::getInstance()->isKettleOnHeater = true;

    // Removing None takes nothing away and serves as a bare refill. The Spray then appears, and
    // the kettle drops out because the chapter's outOfView rule hides it while it is on the
    // heater.
    inventory().removeItem(Items::None, false);
    EXPECT_NE(slotOf(Items::Spray), nullptr);
    EXPECT_EQ(slotOf(Items::EmptyKettle), nullptr);
    EXPECT_EQ(savedFile("Item.csv"), saved);
}

TEST_F(InventoryBarTest, WindowCountsAsOpenThroughASwap) {
    play({Items::Sponge, Items::Spray});
    tapSlot(Items::Sponge);
    tapSlot(Items::Sponge);
    wait(0.4f);
    // The first tap selects the Spray and the second opens its window over the Sponge's. After the
    // wait just one window may be left.
    tapSlot(Items::Spray);
    tapSlot(Items::Spray);
    wait(1);
    EXPECT_EQ(GameScene::current()->itemViewNode().children().size(), 1);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());

    // Here the old window outlives the opening of the new one.
    inventory().closeItemViewLayer();
    lookAt(Items::Sponge);
    // The end of the old window must not clear the flag, since the new window is open by then.
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    closeWindow();
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

TEST_F(InventoryBarTest, OnlyThePhonesSlotShakesAndOnlyUntilTheReplyIsRead) {
    play({Items::Sponge, Items::MorningPhone, Items::ToneArm});
    complete(Conditions::MailAnswered);
    const Vec2 secondSlot = centerOf(*slotOf(Items::MorningPhone));
    lookAt(Items::MorningPhone);
    closeWindow();
    EXPECT_FALSE(slotOf(Items::MorningPhone)->hasActions());
    // The shake does not start with the closing of the window but some time later, hence no
    // actions just before this wait and some after it.
    wait(3);
    EXPECT_TRUE(slotOf(Items::MorningPhone)->hasActions());

    // Everything behind the Sponge moves up one slot. The ToneArm lands where the phone was, so a
    // shake tied to the slot instead of the item would show on the wrong one.
    inventory().removeItem(Items::Sponge, true);
    wait(0.1f);
    EXPECT_TRUE(slotOf(Items::MorningPhone)->hasActions());
    EXPECT_FALSE(slotOf(Items::ToneArm)->hasActions());
    EXPECT_EQ(centerOf(*slotOf(Items::ToneArm)), secondSlot);

    bar().resetItemPositions();
    EXPECT_TRUE(slotOf(Items::MorningPhone)->hasActions());

    complete(Conditions::ReplyHeeded);
    wait(0.3f);
    EXPECT_FALSE(slotOf(Items::MorningPhone)->hasActions());
}

TEST_F(InventoryBarTest, EveryItemHasItsPictureInTheBarAndInItsWindow) {
    play();
#define X(name, id, picture, stage) Items::name,
    const Items all[]{TRESSOLIN_ITEMS(X)};
#undef X
    // No line here looks at a picture. Whatever gathers in `errors` on the way fails the test in
    // the fixture's destructor.
    for (const Items item : all) {
        inventory().addItem(item, true);
        wait(0.2f);
        EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
        inventory().closeItemViewLayer();
        // Taken out again at once, so that the bar never runs out of slots for the next item.
        inventory().removeItem(item, true);
        wait(0.3f);
    }
}
