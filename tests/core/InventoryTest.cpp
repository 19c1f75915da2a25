/*
 * Checks the item bar through the changes that its observer is told and the items that it reports.
 * The fixture's hold marks items as obtained in ItemManager, fills the bar from there with
 * setItems and then empties `told`, so a test sees only the changes that it causes itself.
 * Obtaining and using are recorded apart from the bar, so an item can be owned without having a
 * slot.
 */
#include "core/Inventory.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "support/GameTest.h"

namespace {

using Change = Inventory::Change;
using Told = std::vector<std::pair<Change, Items>>;

/// The items of the table, from the first.
Items nth(int index) {
    // Relies on the enumerators following Sponge without gaps; nth(0) is Sponge itself.
    return static_cast<Items>(static_cast<int>(Items::Sponge) + index);
}

/// An inventory that holds the first items of the table, with what its observer is told from then on.
class InventoryTest : public GameTest {
protected:
    void hold(int count) {
        for (int index = 0; index < count; ++index) {
            ItemManager::getInstance()->getItem(nth(index)).obtainItem();
        }
        inventory.setItems();
        told.clear();
    }

    Inventory inventory;
    Told told;

private:
    // Declared after `inventory` and `told`, so it is destroyed before them and the observer never
    // writes to a vector that is gone.
    const Inventory::Subscription watching_ =
        inventory.subscribe([this](Change change, Items item) { told.emplace_back(change, item); });
};

TEST_F(InventoryTest, AFullBarRecordsTheItemSaysItWaitsAndShowsItAtTheRefillThatHasRoom) {
    hold(Inventory::SLOT_COUNT + 1);
    const Items fifteenth = nth(Inventory::SLOT_COUNT);
    EXPECT_TRUE(inventory.isFull());
    EXPECT_FALSE(inventory.holds(fifteenth));

    inventory.addItem(Items::Hammer, true);
    EXPECT_TRUE(got(Items::Hammer));
    // A window was asked for, but an item without a slot only reports that it waits.
    EXPECT_EQ(told, (Told{{Change::Waiting, Items::Hammer}}));

    inventory.removeItem(Items::Sponge, true);
    EXPECT_TRUE(used(Items::Sponge));
    // A refill concerns the whole bar, so it names no item. The free slot goes to the item that
    // was already waiting, and Hammer waits on.
    EXPECT_EQ(told, (Told{{Change::Waiting, Items::Hammer}, {Change::Refilled, Items::None}}));
    EXPECT_EQ(inventory.items().front(), nth(1));
    EXPECT_EQ(inventory.items().back(), fifteenth);
    EXPECT_FALSE(inventory.holds(Items::Hammer));
}

TEST_F(InventoryTest, AnItemIsAddedOnceAndItsWindowOpensOnlyWhenNoneIsOpen) {
    hold(1);
    // Sponge is in the bar already, so nothing is told and no window opens, although one is asked
    // for.
    inventory.addItem(Items::Sponge, true);
    inventory.addItem(Items::Spray, true);
    // While this flag is set a window counts as open, so Mirror is added without one of its own.
    GameManager::getInstance()->setItemViewLayerFlg(true);
    inventory.addItem(Items::Mirror, true);
    inventory.addItem(Items::BottleOpener, false);
    GameManager::getInstance()->setItemViewLayerFlg(false);
    inventory.addItem(Items::Wiper, false);
    EXPECT_EQ(told, (Told{{Change::Added, Items::Spray},
                          {Change::WindowOpened, Items::Spray},
                          {Change::Added, Items::Mirror},
                          {Change::Added, Items::BottleOpener},
                          {Change::Added, Items::Wiper}}));
    EXPECT_EQ(inventory.items(),
              (std::vector{Items::Sponge, Items::Spray, Items::Mirror, Items::BottleOpener, Items::Wiper}));
}

TEST_F(InventoryTest, ARefillPutsTheLightOutButKeepsTheSelectionUnlessItsItemIsGone) {
    hold(3);
    inventory.select(nth(1));
    EXPECT_TRUE(inventory.isLit(nth(1)));
    EXPECT_FALSE(inventory.isLit(nth(0)));

    inventory.removeItem(nth(2), true);
    EXPECT_EQ(inventory.getCurrentItemType(), nth(1));
    EXPECT_FALSE(inventory.isLit(nth(1)));

    // The refill put the light out, so the item is selected again before it is removed itself.
    inventory.select(nth(1));
    inventory.removeItem(nth(1), true);
    EXPECT_EQ(inventory.getCurrentItemType(), Items::None);
    // None is now the current item, but that must not make it count as lit.
    EXPECT_FALSE(inventory.isLit(Items::None));
}

TEST_F(InventoryTest, WhatIsHiddenComesBackWithARefillBesidesTheKettleOnItsHeater) {
    hold(2);
    // Obtained only in ItemManager, the kettle enters the bar with the next setItems.
    ItemManager::getInstance()->getItem(Items::EmptyKettle).obtainItem();
    // Mirror is not in the bar yet, so hiding it changes nothing and tells nothing.
    inventory.setVisible(Items::Mirror, false);
    EXPECT_EQ(told, Told{});
    inventory.setVisible(nth(0), false);
    EXPECT_FALSE(inventory.isShown(nth(0)));

    inventory.hidden(false);
    // Adding is not a refill: the new item is shown, while the others stay hidden.
    inventory.addItem(Items::Mirror, false);
    EXPECT_FALSE(inventory.isBarShown());
    EXPECT_FALSE(inventory.isShown(nth(1)));
    EXPECT_TRUE(inventory.isShown(Items::Mirror));

    inventory.keepOutOfView([](Items item) { return item == Items::EmptyKettle; });
    inventory.setItems();
    EXPECT_TRUE(inventory.isShown(nth(0)));
    EXPECT_TRUE(inventory.isShown(nth(1)));
    EXPECT_FALSE(inventory.isShown(Items::EmptyKettle));
    // Only the mini-game that hid the bar shows it again.
    EXPECT_FALSE(inventory.isBarShown());
    // Passing true shows the bar again, and with it even the kettle that the refill kept out of
    // view.
    inventory.hidden(true);
    EXPECT_TRUE(inventory.isBarShown());
    EXPECT_TRUE(inventory.isShown(Items::EmptyKettle));
}

TEST_F(InventoryTest, AnItemWithoutASlotIsAtTheMenuButton) {
    std::array<engine::Vec2, Inventory::SLOT_COUNT> slots{};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Each slot gets its own number as x, so a returned position tells which slot the item is
        // in.
        slots.at(slot) = {static_cast<float>(slot), 1};
    }
    inventory.setPlaces(slots, {-1, -1});
    hold(3);
    EXPECT_EQ(inventory.getItemPosition(nth(2)), slots[2]);
    inventory.removeItem(nth(0), true);
    EXPECT_EQ(inventory.getItemPosition(nth(2)), slots[1]);
    EXPECT_EQ(inventory.getItemPosition(nth(0)), (engine::Vec2{-1, -1}));
}

TEST_F(InventoryTest, AnObserverIsToldUntilItsSubscriptionEndsWhichMayOutliveTheInventory) {
    int calls = 0;
    // The optional allows the subscription to end in mid-test. After that only the fixture's
    // observer hears the second call, hence one call here but two entries in `told`.
    std::optional<Inventory::Subscription> counting = inventory.subscribe([&](Change, Items) { ++calls; });
    inventory.loadTexture();
    counting.reset();
    inventory.loadTexture();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(told.size(), 2);

    auto shortLived = std::make_unique<Inventory>();
    const Inventory::Subscription outliving = shortLived->subscribe([&](Change, Items) { ++calls; });
    shortLived->loadTexture();
    // The inventory goes first, and `outliving` ends with the test, when it must no longer reach
    // into it.
    shortLived.reset();
    EXPECT_EQ(calls, 2);
}

} // namespace
