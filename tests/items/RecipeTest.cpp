/*
 * Tries the items' combinations in the running scene: one item's window is opened and another is
 * used on it from the bar. The tests cover what each exchange consumes and yields, when it is
 * saved, which pairs are refused and how two halves join by themselves. Progress matters too, as
 * the glue is used up or kept depending on whether the meal is mended.
 */
#include "host/Host.h"
#include "items/ItemsTest.h"

using namespace engine;
using RecipeTest = ItemsTest;

namespace {

// `shown` is the item whose window is open and `selected` the one used on it from the bar, or None
// where a tap alone does it. The test of the halves reads the same fields as first half, second
// half and joined item.
struct Case {
    Items shown;
    Items selected;
    Items result;
};

} // namespace

TEST_F(RecipeTest, EachExchangeReachesTheDiskInOneSave) {
    const Case cases[]{
        {Items::MatchStick, Items::MatchBox, Items::Match},
        {Items::DiningMatchBox, Items::DiningMatchStick, Items::DiningMatch},
        {Items::MorningMatchStick, Items::MorningMatchBox, Items::MorningMatch},
        {Items::DullKnife, Items::Whetstone, Items::Knife},
        {Items::Ink, Items::Pen, Items::InkedPen},
        {Items::WrinkledWear, Items::Iron, Items::Wear},
        {Items::BowlShards, Items::DiningGlue, Items::Bowl},
        {Items::PaperCore, Items::None, Items::Yarn},
        {Items::Yarn, Items::Needle, Items::ThreadedNeedle},
        {Items::TapeHolder, Items::Tape, Items::TapeDispenser},
        {Items::DiscHalves, Items::TapeDispenser, Items::MorningDisc},
        {Items::RollerHandle, Items::RollerTip, Items::Roller},
        {Items::SpentBathBomb, Items::None, Items::PuzzlePiece},
        {Items::PaperCrane, Items::None, Items::UnfoldedCrane},
        {Items::FriedChicken, Items::None, Items::Bone},
        {Items::TutorialHandle, Items::TutorialBit, Items::TutorialScrewdriver},
    };
    play();
    // With the meal mended the glue has no further use. Without this the bowl's case would leave
    // it held, and the check that the selected item is used would fail.
    complete(Conditions::MealMended);
    // The device vibrates when the result is added, which is the exchange's last step.
    std::string savedMeanwhile;
    host::define(host::VIBRATION, [&](float) { savedMeanwhile = savedFile("Item.csv"); });

    for (const auto& [shown, selected, result] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        inventory().addItem(shown, false);
        if (selected != Items::None) {
            inventory().addItem(selected, false);
            tapSlot(selected);
        }
        lookAt(shown);
        // Read after the adding and the selecting, so that a later difference can come from the
        // exchange alone.
        const std::string savedBefore = savedFile("Item.csv");
        tap(WINDOW_CENTER);
        wait(1.1f);
        // At the last step the file still has its old text, and afterwards it has changed, so no
        // half-done exchange was written in between. Comparing inside EXPECT_TRUE keeps a failure
        // from printing both files.
        EXPECT_TRUE(savedMeanwhile == savedBefore);
        EXPECT_TRUE(savedFile("Item.csv") != savedBefore);
        EXPECT_TRUE(used(shown) && (selected == Items::None || used(selected)));
        EXPECT_NE(slotOf(result), nullptr);
        closeWindow();
        inventory().removeItem(result, true);
        // Removal marks the result as used, so it is reset as well. Yarn and TapeDispenser are
        // results here and go into the case right after their own, where they are added anew.
        ItemManager::getInstance()->getItem(result).reset();
    }
}

TEST_F(RecipeTest, WrongPartnersAndWrongWaysDoNothing) {
    // The first pair mixes two sets of matches, and PaperCore is not yet the Yarn that the Needle
    // needs. The other four are valid recipes with the shown and the selected item changed round,
    // so the direction counts.
    const std::pair<Items, Items> cases[]{
        {Items::DiningMatchBox, Items::MatchStick}, {Items::Iron, Items::WrinkledWear},
        {Items::TapeDispenser, Items::DiscHalves},  {Items::DiningGlue, Items::BowlShards},
        {Items::Needle, Items::PaperCore},          {Items::TutorialBit, Items::TutorialHandle},
    };
    play();
    for (const auto& [shown, selected] : cases) {
        inventory().addItem(shown, false);
        inventory().addItem(selected, false);
        lookAt(shown);
        // Both ways of using an item are tried, first dropping it on the window and then tapping
        // the window. Each wait is longer than the 1.1 seconds allowed for a valid exchange.
        dragTo(selected, WINDOW_CENTER);
        release();
        wait(2);
        tap(WINDOW_CENTER);
        wait(2);
        EXPECT_TRUE(held(shown) && held(selected)) << static_cast<int>(shown);
        closeWindow();
    }
}

TEST_F(RecipeTest, HalvesJoinOnceBothAreHeld) {
    // The disc's halves come in the opposite order to the bowl's, so neither half has to be first.
    const Case cases[]{{Items::BowlShard1, Items::BowlShard2, Items::BowlShards},
                       {Items::DiscHalf2, Items::DiscHalf1, Items::DiscHalves}};
    play();
    for (const auto& [first, second, joined] : cases) {
        inventory().addItem(first, true);
        wait(3);
        EXPECT_FALSE(got(joined));
        closeWindow();

        inventory().addItem(second, true);
        // For 1.4 seconds each window is closed as soon as it offers a close button. The join must
        // go through even when the player hurries its windows away.
        for (int tenth = 0; tenth < 14; ++tenth) {
            wait(0.1f);
            if (const Node* close = shown("close")) {
                tap(centerOf(*close));
            }
        }
        wait(0.5f);
        EXPECT_TRUE(held(joined) && used(first) && used(second));
        // The joined item's own window is expected to be open by now, or there would be no button
        // to tap.
        closeWindow();
    }
}

TEST_F(RecipeTest, GlueIsKeptWhileTheMealStillNeedsIt) {
    // MealMended is not completed here, unlike in the test of all exchanges. The bowl is mended,
    // and the glue stays both held and selected.
    play({Items::BowlShards, Items::DiningGlue});
    lookAt(Items::BowlShards);
    dragTo(Items::DiningGlue, WINDOW_CENTER);
    release();
    wait(2);
    EXPECT_TRUE(held(Items::Bowl));
    EXPECT_TRUE(held(Items::DiningGlue));
    EXPECT_EQ(inventory().getCurrentItemType(), Items::DiningGlue);
}
