/*
 * Keeps the list of held items and tells its observers after each change, so that they can read
 * the new state from it. Getting and using an item are written to the item table and saved first,
 * and a refill then rebuilds the list from that table. The slot of an item is its index in the
 * list.
 */
#include "core/Inventory.h"

#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/Sounds.h"
#include "engine/Log.h"

#include <algorithm>

Inventory::Subscription Inventory::subscribe(Observer observer) {
    auto shared = std::make_shared<Observer>(std::move(observer));
    // The list keeps a weak pointer and the `Subscription` the strong one, so dropping the
    // subscription ends the observing. The copy must come before the move, which empties `shared`.
    observers_.push_back(shared);
    return Subscription(std::move(shared));
}

// An observer may subscribe another while it is told, which is why this counts rather than iterates.
void Inventory::notify(Change change, Items item) {
    std::erase_if(observers_, [](const std::weak_ptr<Observer>& observer) { return observer.expired(); });
    // The size is read on every round, so an observer that subscribes during the loop is told of
    // this same change.
    for (std::size_t index = 0; index < observers_.size(); ++index) {
        if (const auto observer = observers_[index].lock()) {
            (*observer)(change, item);
        }
    }
}

bool Inventory::holds(Items type) const {
    return std::ranges::find(items_, type) != items_.end();
}

void Inventory::addItem(Items type, bool showView) {
    // Recorded before the checks below, so an item that finds the bar full is not lost: a later
    // refill can seat it.
    ItemManager::getInstance()->getItem(type).obtainItem();
    CsvManager::getInstance()->saveAll();
    if (holds(type)) {
        return;
    }
    if (isFull()) {
        notify(Change::Waiting, type);
        return;
    }
    items_.push_back(type);
    notify(Change::Added, type);
    if (showView && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        playEffect(Sounds::ITEM_GET);
    }
}

void Inventory::removeItem(Items type, bool setUsed) {
    // None has to be ruled out first, as `getItem` throws for it.
    if (setUsed && type != Items::None && got(type)) {
        ItemManager::getInstance()->getItem(type).use();
        CsvManager::getInstance()->saveAll();
    }
    if (currentItem_ == type) {
        currentItem_ = Items::None;
    }
    setItems();
}

void Inventory::setItems() {
    items_.clear();
    outOfView_.clear();
    lit_ = false;
    // Goes by id, not by the order of getting: Spray and then Sponge stand in that order until a
    // refill puts Sponge, 1001, before Spray, 1002. The end is exclusive, so the last id looked at
    // is 1166.
    for (int id = static_cast<int>(Items::Sponge); id < static_cast<int>(Items::TutorialHandle); ++id) {
        if (const auto type = static_cast<Items>(id); held(type)) {
            // Held items beyond the fourteenth are passed over without a `Waiting`.
            if (!isFull()) {
                items_.push_back(type);
            }
        }
    }
    for (const Items item : items_) {
        if (outOfViewRule_ && outOfViewRule_(item)) {
            outOfView_.insert(item);
        }
    }
    notify(Change::Refilled, Items::None);
}

void Inventory::select(Items type) {
    currentItem_ = type;
    lit_ = true;
    notify(Change::Selection, type);
}

void Inventory::resetCurrentItem() {
    currentItem_ = Items::None;
    lit_ = false;
    notify(Change::Selection, Items::None);
}

void Inventory::setVisible(Items type, bool visible) {
    if (!holds(type)) {
        return;
    }
    if (visible) {
        outOfView_.erase(type);
    } else {
        outOfView_.insert(type);
    }
    notify(Change::Visibility, type);
}

void Inventory::hidden(bool visible) {
    barShown_ = visible;
    outOfView_.clear();
    if (!visible) {
        outOfView_.insert(items_.begin(), items_.end());
    }
    notify(Change::Visibility, Items::None);
}

void Inventory::setPlaces(const std::array<engine::Vec2, SLOT_COUNT>& slots, engine::Vec2 menu) {
    slotPlaces_ = slots;
    menuPlace_ = menu;
}

engine::Vec2 Inventory::getItemPosition(Items type) const {
    const auto found = std::ranges::find(items_, type);
    // The index stays below `SLOT_COUNT`, since both places that append to the list check `isFull`
    // first. The third item gives index 2.
    return found == items_.end() ? menuPlace_ : slotPlaces_.at(found - items_.begin());
}
