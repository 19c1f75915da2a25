#pragma once

#include "core/Items.h"
#include "engine/Geometry.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

/// What the inventory bar holds: the items in slot order, the selection, and what is out of view. The bar draws it,
/// and `ItemManager` answers from it. The got and used flags stay in the item table.
class Inventory {
public:
    static constexpr int SLOT_COUNT = 14;

    /// What an observer is told. `item` is the one concerned, or None for all of them.
    enum class Change {
        /// Every slot anew, from the tables.
        Refilled,
        /// `item` has taken the first free slot.
        Added,
        /// `item` was got while every slot was filled: it waits for one to free.
        Waiting,
        /// Another slot is lit, or none.
        Selection,
        /// `item` is shown or hidden; with None, the bar and every slot.
        Visibility,
        /// The pictures of the held items may have changed.
        Pictures,
        /// A request for the window of `item`.
        WindowOpened,
        /// A request to close the window that was opened last.
        WindowClosed,
    };
    using Observer = std::function<void(Change change, Items item)>;

    /// Observes for as long as it lives, which may be longer than the inventory.
    class Subscription {
    public:
        Subscription() = default;

    private:
        friend Inventory;
        explicit Subscription(std::shared_ptr<Observer> observer) : observer_(std::move(observer)) {}
        std::shared_ptr<Observer> observer_;
    };

    [[nodiscard]] Subscription subscribe(Observer observer);

    /// Records the item as got and saves. Unless it is held already or the bar is full, it takes the first free
    /// slot, and with `showView` its window opens with the pick-up sound, unless a window is open. A full bar tells
    /// its observers that the item waits.
    void addItem(Items type, bool showView);
    /// Records a got item as used when `setUsed`, and refills without it.
    void removeItem(Items type, bool setUsed);
    /// Takes the held items from the tables, in their order. The tutorial's items and the collectibles never come
    /// back this way.
    void setItems();
    /// Which held items a refill keeps out of view: what the chapter holds elsewhere, such as a kettle on its heater.
    void keepOutOfView(std::function<bool(Items)> rule) { outOfViewRule_ = std::move(rule); }

    /// A tap on a slot: the item is selected, and its slot lit.
    void select(Items type);
    void resetCurrentItem();
    Items getCurrentItemType() const { return currentItem_; }
    /// The selection that a tap sees. A refill puts the light out, though the selection stays.
    bool isLit(Items type) const { return lit_ && type == currentItem_ && type != Items::None; }

    void setVisible(Items type, bool visible);
    /// Shows or hides the bar with every filled slot.
    void hidden(bool visible);
    bool isShown(Items type) const { return !outOfView_.contains(type); }
    bool isBarShown() const { return barShown_; }

    /// The held items, in slot order.
    const std::vector<Items>& items() const { return items_; }
    bool holds(Items type) const;
    int getCurrentItemCount() const { return static_cast<int>(items_.size()); }
    bool isFull() const { return getCurrentItemCount() == SLOT_COUNT; }

    /// Where the bar has put its slots and its menu button, which is where an item without a slot is.
    void setPlaces(const std::array<engine::Vec2, SLOT_COUNT>& slots, engine::Vec2 menu);
    engine::Vec2 getItemPosition(Items type) const;

    void showItemViewLayer(Items type) { notify(Change::WindowOpened, type); }
    void closeItemViewLayer() { notify(Change::WindowClosed, Items::None); }
    void loadTexture() { notify(Change::Pictures, Items::None); }

private:
    void notify(Change change, Items item);

    std::vector<Items> items_;
    Items currentItem_ = Items::None;
    bool lit_ = false;
    std::set<Items> outOfView_;
    std::function<bool(Items)> outOfViewRule_;
    bool barShown_ = true;
    std::array<engine::Vec2, SLOT_COUNT> slotPlaces_{};
    engine::Vec2 menuPlace_;
    std::vector<std::weak_ptr<Observer>> observers_;
};
