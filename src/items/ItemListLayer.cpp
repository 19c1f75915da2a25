#include "items/ItemListLayer.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "items/ItemViewLayer.h"
#include "scene/GameScene.h"
#include "scene/MenuLayer.h"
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
        return file.insert(file.size() - 4, " 2");
    case Items::TutorialHandle:
    case Items::TutorialBit:
    case Items::TutorialScrewdriver:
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
    light(false);
}

// The fainter copy underneath keeps a dimmed item recognisable.
void ItemListLayer::Slot::loadPicture(const std::string& file) const {
    picture->loadTexture(file);
    button->child<ImageView>("underlay").loadTexture(file);
}

void ItemListLayer::Slot::light(bool lit) const {
    picture->setOpacity(lit ? 255 : 64);
    button->setColor(lit ? WHITE : Color{128, 128, 128});
}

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
        slot = {&button, &button.child<ImageView>(Name::IMAGE), button.position(), button.scale()};
        setupItemBtn(slot);
    }
    menuButton_ = &list.child<Widget>(Name::MENU);
    setWidgetEvent(*menuButton_, [] { GameScene::current()->addChild(MenuLayer::create()); });
    setItems();
}

// The tutorial's items and the collectibles never come back through a refill.
void ItemListLayer::setItems() {
    for (const Slot& slot : slots_) {
        slot.fill(Items::None);
    }
    for (int id = static_cast<int>(Items::Sponge); id < static_cast<int>(Items::TutorialHandle); ++id) {
        if (const auto type = static_cast<Items>(id); held(type)) {
            log("%d", id);
            place(type);
        }
    }
    if (GameManager::getInstance()->isKettleOnHeater) {
        setVisible(Items::EmptyKettle, false);
    }
    resetItemPositions();
}

bool ItemListLayer::place(Items type) {
    const Slot* free = slotOf(Items::None);
    if (slotOf(type) || !free) {
        return false;
    }
    free->fill(type);
    return true;
}

const ItemListLayer::Slot* ItemListLayer::slotOf(Items type) const {
    const auto found = std::ranges::find(slots_, type, &Slot::item);
    return found == slots_.end() ? nullptr : &*found;
}

void ItemListLayer::addItem(Items type, bool showView) {
    ItemManager::getInstance()->getItem(type).obtainItem();
    CsvManager::getInstance()->saveAll();
    if (place(type) && showView && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        playEffect(Sounds::ITEM_GET);
    }
}

void ItemListLayer::removeItem(Items type, bool setUsed) {
    if (setUsed && type != Items::None && got(type)) {
        ItemManager::getInstance()->getItem(type).use();
        CsvManager::getInstance()->saveAll();
    }
    if (currentItem_ == type) {
        currentItem_ = Items::None;
    }
    setItems();
}

void ItemListLayer::setVisible(Items type, bool visible) {
    if (const Slot* slot = slotOf(type)) {
        slot->button->setVisible(visible);
    }
}

void ItemListLayer::hidden(bool visible) {
    // A mini-game has a bar of its own, which lies under this one.
    menuButton_->parent()->child("board").setVisible(visible);
    for (const Slot& slot : slots_) {
        slot.button->setVisible(visible && slot.item() != Items::None);
    }
}

void ItemListLayer::resetCurrentItem() {
    for (const Slot& slot : slots_) {
        slot.light(false);
    }
    currentItem_ = Items::None;
}

int ItemListLayer::getCurrentItemCount() const {
    return SLOT_COUNT - static_cast<int>(std::ranges::count(slots_, Items::None, &Slot::item));
}

Vec2 ItemListLayer::getItemPosition(Items type) const {
    const Slot* slot = slotOf(type);
    return slot ? slot->home : menuButton_->position();
}

void ItemListLayer::showItemViewLayer(Items type) {
    Ref<ItemViewLayer> window = ItemViewLayer::createWithItemType(type);
    window_ = window;
    GameScene::current()->itemViewNode().addChild(std::move(window));
}

void ItemListLayer::closeItemViewLayer() {
    if (const auto window = window_.lock()) {
        window->close();
    }
}

void ItemListLayer::loadTexture() {
    for (const Slot& slot : slots_) {
        if (slot.item() != Items::None) {
            slot.loadPicture(slotPictureOf(slot.item()));
        }
    }
}

void ItemListLayer::resetItemPositions() {
    for (const Slot& slot : slots_) {
        slot.sendHome();
    }
    touched_ = nullptr;
    dragging_ = false;
    // Going home has stopped the phone's shake, too.
    vib();
}

void ItemListLayer::vib() {
    const Slot* slot = slotOf(Items::MorningPhone);
    if (!slot || slot->button->hasActions() || !done(Conditions::MailAnswered) || done(Conditions::ReplyHeeded)) {
        return;
    }
    Button& button = *slot->button;
    button.run(act::forever({act::moveBy(0.1f, {-5, 0}), act::moveBy(0.1f, {5, 0}), act::call([&button] {
                                 if (done(Conditions::ReplyHeeded)) {
                                     button.stopAllActions();
                                 }
                             })}));
}

void ItemListLayer::select(const Slot& slot) {
    resetCurrentItem();
    slot.light(true);
    currentItem_ = slot.item();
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
            drag(slot);
        } else {
            dragging_ ? drop(slot) : showButton(slot);
            touched_ = nullptr;
        }
    });
}

void ItemListLayer::showButton(const Slot& slot) {
    const auto window = window_.lock();
    if (!slot.isLit()) {
        select(slot);
        slot.picture->run({act::easeInOut(act::scaleTo(0.05f, 1.2f)), act::easeInOut(act::scaleTo(0.05f, 1))});
    } else if (!window) {
        showItemViewLayer(currentItem_);
    } else if (window->getItemType() != currentItem_ && TutorialStep::count != TutorialStep::COMBINING) {
        GameManager::getInstance()->createTouchBlockLayer(0.5f);
        window->close();
        after(0.2f, [this, type = currentItem_] { showItemViewLayer(type); });
    }
}

void ItemListLayer::drag(const Slot& slot) {
    const Vec2 finger = GameManager::getInstance()->touchPoint;
    const Vec2 travel = finger - touchStart_;
    if (!dragging_ && (travel.y < -DRAG_THRESHOLD || std::abs(travel.x) > DRAG_THRESHOLD)) {
        dragging_ = true;
        if (!slot.isLit()) {
            select(slot);
        }
        slot.button->setScale(2);
        slot.button->setLocalZ(DRAGGED_Z);
        slot.button->loadTextures(Constants::ImageFileName::CLEAR, Constants::ImageFileName::CLEAR);
    }
    if (dragging_) {
        slot.button->setPosition(finger - GameScene::current()->header().boundingBox().origin());
    }
}

void ItemListLayer::drop(const Slot& slot) {
    const auto window = window_.lock();
    const std::weak_ptr<ObjectLayer> top = GameScene::current()->getObjectLayers().back();
    if (window && window->canMix()) {
        fly(slot, act::moveTo(0.5f, {320, -450}), [this] {
            if (const auto target = window_.lock()) {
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
        GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
        slot.button->run(
            act::easeInOut(act::together({act::scaleTo(0.2f, slot.homeScale), act::moveTo(0.2f, slot.home)})));
        after(0.2f, [this, &slot] {
            slot.sendHome();
            vib();
        });
    }
}

// The block is timed first, so it has ended when mix() begins one of its own.
void ItemListLayer::fly(const Slot& slot, const Action& move, Callback mix) {
    constexpr float flightTime = 0.7f;
    GameManager::getInstance()->beginIgnoringInteractionEvents(flightTime);
    slot.button->run(act::easeInOut(act::together({move, act::scaleTo(0.5f, 0)})));
    after(flightTime, [this, &slot, mix = std::move(mix)] {
        slot.sendHome();
        vib();
        mix();
    });
}
