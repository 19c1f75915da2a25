/*
 * Draws the inventory in the slots of the bar and turns touches on them into selecting, opening
 * windows and combining. The inventory owns the list of items; this layer subscribes to its
 * changes in init() and redraws what each one concerns. A slot stores no item as its own truth:
 * its place in slots_ is the index into the inventory's list. A touch ends in showButton() if it
 * was a tap and in drop() if it was a drag. The open window is held weakly, so it is locked before
 * each use.
 */
#include "items/ItemListLayer.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "items/ItemViewLayer.h"
#include "scene/GameScene.h"
#include "scene/MenuLayer.h"
#include "scene/ObjectLayer.h"
#include "scene/Timeline.h"
#include "scene/TutorialStep.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* SLOT_PICTURE = "itemButton.png";
constexpr float DRAG_THRESHOLD = 20;
constexpr int HOME_Z = 1;
constexpr int DRAGGED_Z = 111;

/// Some items have a picture of their own for the bar.
std::string slotPictureOf(Items type) {
    std::string file = ItemManager::getInstance()->getItemFileName(type);
    switch (type) {
    case Items::Teapot:
    case Items::TeaCan:
    case Items::Kettle:
    case Items::EmptyKettle:
    case Items::FilledKettle:
    case Items::BoiledKettle:
        // Inserted before a four-character ending: "a.png" becomes "a 2.png".
        return file.insert(file.size() - 4, " 2");
    case Items::TutorialHandle:
    case Items::TutorialBit:
    case Items::TutorialScrewdriver:
        // Here "a.png" becomes "a.jpg.png", with both endings.
        return file.insert(file.size() - 4, ".jpg");
    default:
        return file;
    }
}

} // namespace

void ItemListLayer::Slot::fill(Items type) const {
    const bool empty = type == Items::None;
    button->setTag(static_cast<int>(type));
    button->setVisible(!empty);
    loadPicture(empty ? Constants::ImageFileName::CLEAR : slotPictureOf(type));
    // A filled slot starts dimmed, even if its item is selected; a Selection change lights it.
    light(false);
}

// The fainter copy underneath keeps a dimmed item recognisable.
void ItemListLayer::Slot::loadPicture(const std::string& file) const {
    picture->loadTexture(file);
    button->child<ImageView>("underlay").loadTexture(file);
}

void ItemListLayer::Slot::light(bool lit) const {
    // An unlit picture keeps about a quarter of its opacity, 64 of 255.
    picture->setOpacity(lit ? 255 : 64);
    button->setColor(lit ? WHITE : Color{128, 128, 128});
}

// Undoes all that a drag or a flight changes: position, scale, depth and the frame's picture. The
// actions stop first, since a running move would overwrite the position.
void ItemListLayer::Slot::sendHome() const {
    button->stopAllActions();
    button->setPosition(home);
    button->setScale(homeScale);
    button->setLocalZ(HOME_Z);
    button->loadTextures(SLOT_PICTURE, SLOT_PICTURE);
}

void ItemListLayer::init() {
    namespace Name = Constants::ItemListLayer;
    setSize({});
    Node& list = addLayout(Name::NAME).child(Name::ITEMLIST);
    int number = 0;
    for (Slot& slot : slots_) {
        auto& button = list.child<Button>(Name::ITEM(++number));
        // The home position and scale are read from the layout here, before any drag can change
        // them.
        slot = {&button, &button.child<ImageView>(Name::IMAGE), button.position(), button.scale()};
        // The touch handler keeps a reference to the slot, so the elements of slots_ must stay
        // where they are.
        setupItemBtn(slot);
    }
    menuButton_ = &list.child<Widget>(Name::MENU);
    setWidgetEvent(*menuButton_, [] { GameScene::current()->addChild(MenuLayer::create()); });

    std::array<Vec2, Inventory::SLOT_COUNT> homes;
    std::ranges::transform(slots_, homes.begin(), &Slot::home);
    inventory_.setPlaces(homes, menuButton_->position());
    drawing_ = inventory_.subscribe([this](Inventory::Change change, Items item) { draw(change, item); });
}

void ItemListLayer::draw(Inventory::Change change, Items item) {
    using Change = Inventory::Change;
    switch (change) {
    case Change::Refilled:
        setItems();
        break;
    case Change::Added:
        // The item must already be in the inventory's list, since slotOf() returns null for one
        // that is not.
        slotOf(item)->fill(item);
        break;
    case Change::Waiting:
        ObjectLayer::sayInventoryFull();
        break;
    case Change::Selection:
        // All slots are redrawn, because the one that was lit before has to be dimmed.
        for (const Slot& slot : slots_) {
            slot.light(inventory_.isLit(itemIn(slot)));
        }
        break;
    case Change::Visibility:
        // An item means that only its slot changes; None stands for the whole bar.
        if (item != Items::None) {
            show(*slotOf(item));
            break;
        }
        // A mini-game has a bar of its own, which lies under this one.
        menuButton_->parent()->child("board").setVisible(inventory_.isBarShown());
        for (const Slot& slot : slots_) {
            show(slot);
        }
        break;
    case Change::Pictures:
        loadTexture();
        break;
    case Change::WindowOpened:
        showItemViewLayer(item);
        break;
    case Change::WindowClosed:
        // The window may be gone already, and then there is nothing to close.
        if (const auto window = window_.lock()) {
            window->close();
        }
        break;
    }
}

void ItemListLayer::setItems() {
    for (const Slot& slot : slots_) {
        // fill() shows every slot that has an item, so show() must come after it to hide those
        // that the inventory keeps out of sight.
        slot.fill(itemIn(slot));
        show(slot);
    }
    resetItemPositions();
}

void ItemListLayer::show(const Slot& slot) const {
    const Items type = itemIn(slot);
    slot.button->setVisible(type != Items::None && inventory_.isShown(type));
}

Items ItemListLayer::itemIn(const Slot& slot) const {
    // The index comes from the slot's address, so the argument must be an element of slots_, not a
    // copy. With three items, index 2 gives the third and index 3 gives None.
    const auto index = static_cast<std::size_t>(&slot - slots_.data());
    const std::vector<Items>& items = inventory_.items();
    return index < items.size() ? items[index] : Items::None;
}

const ItemListLayer::Slot* ItemListLayer::slotOf(Items type) const {
    const std::vector<Items>& items = inventory_.items();
    const auto found = std::ranges::find(items, type);
    // An item beyond the last slot makes at() throw.
    return found == items.end() ? nullptr : &slots_.at(found - items.begin());
}

void ItemListLayer::showItemViewLayer(Items type) {
    Ref<ItemViewLayer> window = ItemViewLayer::createWithItemType(type);
    // Stored before the move below empties the Ref; from then on the scene's node keeps the window
    // alive.
    window_ = window;
    GameScene::current()->itemViewNode().addChild(std::move(window));
}

void ItemListLayer::loadTexture() {
    for (const Slot& slot : slots_) {
        if (const Items type = itemIn(slot); type != Items::None) {
            // Changes the pictures alone, so position and light stay as they are, even during a
            // drag.
            slot.loadPicture(slotPictureOf(type));
        }
    }
}

void ItemListLayer::resetItemPositions() {
    for (const Slot& slot : slots_) {
        slot.sendHome();
    }
    // A finger may still be down. Its later events no longer match touched_ and are ignored, so
    // they cannot drag or drop whatever the slot holds now.
    touched_ = nullptr;
    dragging_ = false;
    // Going home has stopped the phone's shake, too.
    vib();
}

void ItemListLayer::vib() {
    const Slot* slot = slotOf(Items::MorningPhone);
    // The phone shakes only between answering the mail and heeding the reply. A button that
    // already has actions is left alone, so shakes do not add up.
    if (!slot || slot->button->hasActions() || !done(Conditions::MailAnswered) || done(Conditions::ReplyHeeded)) {
        return;
    }
    Button& button = *slot->button;
    // Each round goes 5 to the left and back in 0.2 s. The condition is read only at the end of a
    // round, so the button stops where it started.
    button.run(act::forever({act::moveBy(0.1f, {-5, 0}), act::moveBy(0.1f, {5, 0}), act::call([&button] {
                                 if (done(Conditions::ReplyHeeded)) {
                                     button.stopAllActions();
                                 }
                             })}));
}

void ItemListLayer::select(const Slot& slot) {
    inventory_.select(itemIn(slot));
    playEffect(Sounds::YES_BTN);
}

void ItemListLayer::setupItemBtn(const Slot& slot) {
    slot.button->onTouch([this, &slot](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            touched_ = &slot;
            dragging_ = false;
            touchStart_ = GameManager::getInstance()->touchPoint;
        } else if (touched_ != &slot) {
            // A refill has ended this touch.
        } else if (phase == TouchPhase::Moved) {
            // Small movements stay a tap, because drag() sets dragging_ only past the threshold.
            drag(slot);
        } else {
            dragging_ ? drop(slot) : showButton(slot);
            touched_ = nullptr;
        }
    });
}

// The first tap on an item selects it, and a tap on the lit item opens its window. If another
// item's window is open, it is exchanged for this one.
void ItemListLayer::showButton(const Slot& slot) {
    const auto window = window_.lock();
    const Items current = inventory_.getCurrentItemType();
    if (!inventory_.isLit(itemIn(slot))) {
        select(slot);
        slot.picture->run({act::easeInOut(act::scaleTo(0.05f, 1.2f)), act::easeInOut(act::scaleTo(0.05f, 1))});
    } else if (!window) {
        // Nothing is open, so no input needs to be held while a window closes.
        showItemViewLayer(current);
    } else if (window->getItemType() != current && TutorialStep::count != TutorialStep::COMBINING) {
        // The old window gets 0.2 s to leave before the new one opens, and input is held for 0.5
        // s. The combining step is excepted above, since the handle's window must stay open for
        // the bit.
        Timeline{{0, [window] { window->close(); }}, {0.2f, [this, current] { showItemViewLayer(current); }}}.play(
            *this, Block::OwnInput, 0.5f);
    }
}

void ItemListLayer::drag(const Slot& slot) {
    const Vec2 finger = GameManager::getInstance()->touchPoint;
    const Vec2 travel = finger - touchStart_;
    // A drag starts past 20 units sideways or towards smaller y: a travel of (5, -21) starts one,
    // (0, 30) does not. Once started, it goes on even if the finger returns.
    if (!dragging_ && (travel.y < -DRAG_THRESHOLD || std::abs(travel.x) > DRAG_THRESHOLD)) {
        dragging_ = true;
        if (!inventory_.isLit(itemIn(slot))) {
            // Selected before the drop, because canMix() judges by the selected item.
            select(slot);
        }
        slot.button->setScale(2);
        slot.button->setLocalZ(DRAGGED_Z);
        // Clears the button's frame, so that only the item's picture follows the finger.
        slot.button->loadTextures(Constants::ImageFileName::CLEAR, Constants::ImageFileName::CLEAR);
    }
    if (dragging_) {
        // The button is placed within the header: with the header's origin at (0, 1000), a finger
        // at (400, 900) gives (400, -100).
        slot.button->setPosition(finger - GameScene::current()->header().boundingBox().origin());
    }
}

// An open window takes the drop before the room does. If the window cannot use the item, the room
// behind it is not asked and the item glides home.
void ItemListLayer::drop(const Slot& slot) {
    const auto window = window_.lock();
    // Held weakly, because the layer may be gone when the flight ends. The list must not be empty
    // here.
    const std::weak_ptr<ObjectLayer> top = GameScene::current()->getObjectLayers().back();
    if (window && window->canMix()) {
        fly(slot, act::moveTo(0.5f, {320, -450}), [this] {
            if (const auto target = window_.lock()) {
                // Runs only when the item has arrived, so the target is locked again instead of
                // being kept alive by the flight.
                target->mix();
            }
        });
    } else if (!window && top.lock()->canMix()) {
        fly(slot, act::moveBy(0.5f, dropOffset_), [top] {
            if (const auto target = top.lock()) {
                target->mix();
            }
        });
    } else {
        // The glide restores only scale and position; sendHome() then brings back the depth and
        // the frame.
        Timeline{{*slot.button,
                  act::easeInOut(act::together({act::scaleTo(0.2f, slot.homeScale), act::moveTo(0.2f, slot.home)}))},
                 {0.2f,
                  [this, &slot] {
                      slot.sendHome();
                      vib();
                  }}}
            .play(*this, Block::Input);
    }
}

// The block is timed first, so it has ended when mix() begins one of its own.
void ItemListLayer::fly(const Slot& slot, const Action& move, Callback mix) {
    // Longer than the 0.5 s of the movement, so the button has shrunk to nothing before it is put
    // back.
    constexpr float flightTime = 0.7f;
    Timeline{{*slot.button, act::easeInOut(act::together({move, act::scaleTo(0.5f, 0)}))},
             {flightTime,
              [this, &slot, mix = std::move(mix)] {
                  // The slot is restored before mix() can change the inventory, so a redraw finds
                  // it at home.
                  slot.sendHome();
                  vib();
                  mix();
              }}}
        .play(*this, Block::Input);
}
