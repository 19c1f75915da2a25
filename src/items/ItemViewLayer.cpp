/*
 * Opens one item in a window over the play scene, offers it a dropped partner and flies it back to
 * its slot on closing. createWithItemType() builds the node tree and starts an opening timeline,
 * during which takeOverScene() hides the scene's buttons and shows the window's own; close() gives
 * them back and removes the window after its flight. The two are tied by closing_: once it is set,
 * a late takeover does nothing and a second close returns at once.
 */
#include "items/ItemViewLayer.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "host/NativeLauncher.h"
#include "items/BonusListLayer.h"
#include "items/ItemLayer.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"
#include "scene/TutorialStep.h"

using namespace engine;

namespace {

/// A window opens as an item is used up and another given, and a closed one leaves all its pictures, the phone's
/// screens among them: else they would stay until a close-up is next closed.
void sweepPictures() {
    if (Scene* scene = director().runningScene()) {
        // The timer belongs to the scene and not to the window, because the destructor calls this
        // too and the window cannot outlive itself to run it.
        scene->after(0, [] { textures().removeUnused(); });
    }
}

} // namespace

ItemViewLayer::ItemViewLayer() {
    ++windowCount_;
    GameManager::getInstance()->setItemViewLayerFlg(true);
    sweepPictures();
}

ItemViewLayer::~ItemViewLayer() {
    // The count keeps the flag right during a swap: it goes 1, 2, 1 as the new window is built
    // before the old one is destroyed, and only 0 clears the flag.
    GameManager::getInstance()->setItemViewLayerFlg(--windowCount_ > 0);
    sweepPictures();
}

Ref<ItemViewLayer> ItemViewLayer::createWithItemType(Items type) {
    auto window = make<ItemViewLayer>();
    window->initWithItemType(type);
    return window;
}

void ItemViewLayer::initWithItemType(Items type) {
    namespace Name = Constants::ItemViewLayer;
    itemType_ = type;
    setSize({});
    // Only a tutorial needs the update on each frame, which holds the close button back during its
    // combining step.
    if (TutorialStep::count != TutorialStep::NONE) {
        scheduleUpdate();
    }

    const GameScene& scene = *GameScene::current();
    const bool tablet = NativeLauncher::isTablet();
    Node& root = addLayout(Name::NAME);
    panel_ = &root.child<Widget>(Name::LAYER);
    bonusCounter_ = &root.child(Constants::BonusListLayer::LAYER);
    closeButton_ = &root.child<Widget>(Name::CLOSE);
    closeButton_->setY(closeButton_->y() + scene.footer().y() - (tablet ? 10.0f : 0.0f));
    closeButton_->setScale(scene.backButton().scale());
    setWidgetEvent(*closeButton_, [this] { close(); });

    item_ = &panel_->addChild(createItem(itemType_));
    item_->setPosition(panel_->size().center());

    // A phone's panel grows to 1.1 and settles at 1. On a tablet whose back button has scale 0.8,
    // it grows to 0.88 and settles at 0.8.
    const float scale = tablet ? scene.backButton().scale() : 1;
    panel_->setScale(0.01f);
    panel_->setOpacity(0);
    // The block outlasts the opening, until the window has taken over the scene.
    Timeline{{*panel_, act::easeOut(act::fadeIn(0.2f))},
             {*panel_, {act::easeOut(act::scaleTo(0.1f, 1.1f * scale), 3), act::easeOut(act::scaleTo(0.1f, scale), 3)}},
             {0.1f, [this] { takeOverScene(); }},
             Timeline::Step::hold(0, 0.3f)}
        .play(*this, Block::OwnInput);
}

void ItemViewLayer::takeOverScene() {
    GameScene* scene = GameScene::current();
    // The window may be closed before this step of the opening comes. Going on would hide the
    // buttons that close() has just given back.
    if (!scene || closing_) {
        return;
    }
    scene->setBtnVisble(false, false, false);
    scene->touchBlockNode().setVisible(true);
    closeButton_->setVisible(true);
    // This test and the one for Bonus10 rest on the order of the Items enum: whatever stands from
    // Bonus1 on gets the counter.
    if (itemType_ >= Items::Bonus1) {
        bonusCounter_->setVisible(true);
        bonusCounter_->setScale(closeButton_->scaleY());
        auto& label = bonusCounter_->child<ImageView>(Constants::BonusListLayer::LABEL);
        label.loadTexture(Constants::BonusListLayer::NUMBER(BonusListLayer::getGingerCount()));
        if (itemType_ >= Items::Bonus10) {
            label.setX(label.x() - 10);
        }
    }
}

void ItemViewLayer::update(float /*seconds*/) {
    // This overrides on each frame what the other methods set, so without closing_ the button
    // would return during the flight to the slot.
    closeButton_->setVisible(!closing_ && TutorialStep::count != TutorialStep::COMBINING);
}

bool ItemViewLayer::canMix() const {
    const auto* item = dynamic_cast<const ItemLayer*>(item_);
    // The square scales with the close button: at scale 1 it spans x from 70 to 570 and y from
    // 442.5 to 942.5, at 0.8 x from 120 to 520. The finger is converted from world to scene
    // coordinates before it is compared.
    const float side = 500 * closeButton_->scale();
    const Rect square{(640 - side) / 2, (1385 - side) / 2, side, side};
    const GameScene* scene = GameScene::current();
    return item && item->canMix() && scene &&
           square.surrounds(scene->toWorld().inverse().apply(scene->getItemListLayer().finger()));
}

void ItemViewLayer::mix() {
    // The selection may have been used up while it flew in.
    if (auto* item = dynamic_cast<ItemLayer*>(item_); item && item->canMix()) {
        item->mix();
    }
}

void ItemViewLayer::close() {
    GameScene* scene = GameScene::current();
    // The scene is tested first, so a call without one leaves closing_ unset and a later call can
    // still close the window.
    if (!scene || std::exchange(closing_, true)) {
        return;
    }
    scene->setBtnVisble(*scene->getCurrentObjectLayer());
    scene->touchBlockNode().setVisible(false);
    closeButton_->setVisible(false);
    bonusCounter_->setVisible(false);

    auto* item = dynamic_cast<ItemLayer*>(item_);
    if (item) {
        item->onWindowClosed();
    }
    // The item layer is asked for its own type, as it may have turned into another item; a plain
    // picture falls back on the type that the window was opened with.
    const Vec2 slot = ItemManager::getInstance()->getItemPosition(item ? item->getItemType() : itemType_);
    const Vec2 target = scene->header().boundingBox().origin() + slot;
    Timeline{{*panel_, act::easeOut(act::together({act::moveTo(0.2f, target), act::scaleTo(0.2f, 0)}))},
             {*this, {act::delay(0.2f), act::removeSelf()}}}
        .play(*this, Block::Input);
    setGlobalZ(1000);
}
