/*
 * Opens a lid or door on a tap, unless a gate is still locked, in which case the tap leads to the
 * lock. The items are wired up and hidden in build(), and open() shows those not yet taken.
 */
#include "rooms/mechanisms/Container.h"

Container::Container(std::vector<Items> items, std::optional<Gate> gate, const char* sound, float volume)
    : items_(std::move(items)), gate_(std::move(gate)), sound_(sound), volume_(volume) {}

namespace {
bool isBonus(Items item) {
    // Relies on the ten bonus items standing together in the enum, with no other item between
    // them.
    return item >= Items::Bonus1 && item <= Items::Bonus10;
}
} // namespace

std::string Container::itemNode(std::size_t index) {
    // Index 0 gives "item", index 1 "item2": the first name has no number.
    return index == 0 ? "item" : numbered("item", static_cast<int>(index) + 1);
}

void Container::build() {
    for (std::size_t index = 0; index < items_.size(); ++index) {
        if (isBonus(items_[index])) {
            setBonusGameItem(items_[index], node(itemNode(index)));
        } else {
            offers(items_[index], itemNode(index));
        }
        hide(itemNode(index));
    }
    onTap("touch", [this] {
        if (gate_ && !gate_->isUnlocked()) {
            showNextLayer(gate_->lock());
        } else if (!node("open").isVisible()) {
            open();
        }
    });
}

void Container::loadLayer() {
    if (gate_ && gate_->springs()) {
        // Opens without a tap, through the same open() as a tap does.
        after(1, [this] { open(); });
    }
}

void Container::open() {
    hide("touch");
    reveal("open");
    for (std::size_t index = 0; index < items_.size(); ++index) {
        showIf(itemNode(index), !got(items_[index]));
    }
    if (sound_ != nullptr) {
        playEffect(sound_, volume_);
    }
}
