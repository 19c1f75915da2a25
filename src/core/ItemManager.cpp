/*
 * Holds one `Item` for each id, picks the picture that fits the progress, and passes inventory
 * calls on to the play scene. The inventory is looked up at each call and never kept, because it
 * belongs to a scene that may be gone by the next one. Most calls go through `onBar`, which
 * supplies an answer when there is no scene.
 */
#include "core/ItemManager.h"

#include "core/Inventory.h"
#include "core/PlayScene.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "host/NativeLauncher.h"

#include <map>

namespace {

int (*currentChord)() = nullptr;

/// Null while the item looks as it did at first.
const char* changedPicture(Items type) {
    // Where several conditions hold, the later step is tested first: once the mail is answered,
    // the morning phone shows "Phone_mail2.png" even though the power bank was used too.
    switch (type) {
    case Items::Phone:
        return done(Conditions::PhoneUnlocked) ? "Phone_clock.png" : nullptr;
    case Items::MorningPhone:
        if (done(Conditions::MailAnswered)) {
            return "Phone_mail2.png";
        }
        return used(Items::PowerBank) ? "Phone_mail.png" : nullptr;
    case Items::EveningPhone:
        if (!got(Items::EveningCardKey)) {
            return nullptr;
        }
        return done(Conditions::CupScanned) ? "Phone_web.png" : "Phone_qr.png";
    case Items::Tuner:
        // Without a source the chord counts as 0, which leaves the first picture. The chord is not
        // the number in the file name: chord 1 shows "Tuner2.png" and chord 2 "Tuner1.png".
        switch (currentChord ? currentChord() : 0) {
        case 1:
            return "Tuner2.png";
        case 2:
            return "Tuner1.png";
        case 3:
            return "Tuner3.png";
        default:
            return nullptr;
        }
    default:
        return nullptr;
    }
}

const char* firstPicture(Items type) {
    // Built once, at the first call, with None added by hand as it has no row in the table. An id
    // without a row, such as 1119, is not found and gets the fallback below.
    static const std::map<Items, const char*> pictures{{Items::None, "ERROR"},
#define X(name, id, picture, stage) {Items::name, picture},
                                                       TRESSOLIN_ITEMS(X)
#undef X
    };
    const auto found = pictures.find(type);
    return found == pictures.end() ? "aaaaaaaaaa" : found->second;
}

/// Outside the play scene there is no inventory: then nothing happens, and the answer is the empty value.
template <class Operation, class... Args>
auto onBar(Operation operation, Args... args) {
    using Result = std::invoke_result_t<Operation, Inventory*, Args...>;
    Inventory* inventory = ItemManager::getInstance()->getItemListLayer();
    // `Result()` is `Items::None` for the selection, 0 for the count, and also valid for void. The
    // member's type is deduced from its address, so a method passed here must not have overloads
    // in `Inventory`.
    return inventory ? (inventory->*operation)(args...) : Result();
}

} // namespace

void ItemManager::setChordSource(int (*chord)()) {
    currentChord = chord;
}

ItemManager::ItemManager() {
    // Ids without a row get an entry too, because `getItem` finds an item by its distance from the
    // first id: 1120 is at index 119. Skipping 1119 would shift all that follow.
    for (int id = FIRST_ITEM; id <= LAST_ITEM; ++id) {
        items_.push_back(Item::createWithId(std::to_string(id)));
    }
}

Item ItemManager::getItem(Items type) const {
    return items_.at(static_cast<int>(type) - FIRST_ITEM);
}

std::string ItemManager::getItemFileName(Items type) const {
    const char* changed = changedPicture(type);
    return changed ? changed : firstPicture(type);
}

Inventory* ItemManager::getItemListLayer() const {
    PlayScene* scene = SceneManager::getInstance()->playScene();
    return scene ? &scene->inventory() : nullptr;
}

void ItemManager::addItem(Items type) {
    // Tested here rather than through `onBar`, so that the phone does not vibrate when nothing was
    // added.
    if (Inventory* inventory = getItemListLayer()) {
        inventory->addItem(type, true);
        NativeLauncher::vibration();
    }
}

void ItemManager::removeItem(Items type) {
    onBar(&Inventory::removeItem, type, true);
}

void ItemManager::setVisible(Items type, bool visible) {
    onBar(&Inventory::setVisible, type, visible);
}

void ItemManager::hidden(bool visible) {
    onBar(&Inventory::hidden, visible);
}

Items ItemManager::getCurrentItemType() const {
    return onBar(&Inventory::getCurrentItemType);
}

void ItemManager::resetCurrentItemType() {
    onBar(&Inventory::resetCurrentItem);
}

int ItemManager::getCurrentItemCount() const {
    return onBar(&Inventory::getCurrentItemCount);
}

engine::Vec2 ItemManager::getItemPosition(Items type) const {
    return onBar(&Inventory::getItemPosition, type);
}

void ItemManager::showItemViewLayer(Items type) {
    onBar(&Inventory::showItemViewLayer, type);
}

void ItemManager::closeItemViewLayer() {
    onBar(&Inventory::closeItemViewLayer);
}

void ItemManager::loadTexture() {
    onBar(&Inventory::loadTexture);
}
