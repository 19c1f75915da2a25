/*
 * Gives rooms and close-ups their shared behaviour: turning between views, picking up items,
 * testing drops and filling the strips above and below a picture. The views form a ring, with
 * currentDirection_ as the index of the one shown at rest. A tap on an item makes its checks at
 * once and grants the item after a fade, with touches blocked for the length of that fade.
 * GameManager::isTouch is the shared touch lock, which construction, closing and the end of a
 * slide all clear.
 */
#include "scene/ObjectLayer.h"

#include "core/CsvManager.h"
#include "core/DownloadManager.h"
#include "core/GameManager.h"
#include "core/Inventory.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "host/NativeLauncher.h"
#include "scene/FrameLayer.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float PICK_UP_TIME = 0.2f;
constexpr float PICTURE_HEIGHT = 1024;

float randomDigit() {
    return static_cast<float>(director().random() % 10);
}

float randomSignedDigit() {
    const float digit = randomDigit();
    return director().random() % 2 == 0 ? -digit : digit;
}

void setAfloat(Node& picture) {
    // A digit from 0 to 9 gives a period of 1.0 to 1.9 seconds, so the pictures seldom keep the
    // same pace.
    const float period = (randomDigit() + 10) * 0.1f;
    picture.run(act::bezierBy(period, {}, {randomDigit(), randomDigit()}, {}));
    // Run as a call in each round, this draws new digits every time. The curve ends at a zero
    // offset, which brings the picture back to where it began.
    const auto drift = [&picture, period] {
        picture.run(act::bezierBy(period, {}, {randomSignedDigit(), randomSignedDigit()}, {}));
    };
    // The repeat starts with a wait of one period, during which the curve started above plays out.
    picture.run(act::forever({act::delay(period), act::call(drift)}));
}

} // namespace

ObjectLayer::ObjectLayer(Rect rect) : BaseLayer(WHITE, 0) {
    setPosition(rect.origin());
    setSize(rect.size());
    GameManager::isTouch = false;
}

void ObjectLayer::close(const Callback& continuation) {
    idleTime = -1000;
    GameManager::isTouch = false;
    // The continuation runs before this call returns. LayerStack::pop() relies on that, as its
    // callback refers to pop()'s own locals.
    continuation();
}

void ObjectLayer::face(Direction direction) {
    // The floor of 1 avoids a division by zero when there are no views. A direction of value 3
    // with two views gives view 1.
    currentDirection_ = static_cast<std::size_t>(direction) % std::max<std::size_t>(views.size(), 1);
    for (std::size_t index = 0; index < views.size(); ++index) {
        views[index]->setX(0);
        views[index]->setVisible(index == currentDirection_);
    }
}

void ObjectLayer::switchThePoint(Direction direction) {
    constexpr float slideDuration = 1;
    const float distance = done(Conditions::TutorialDone) ? 1008 : 640;
    const bool toRight = direction == Direction::Right;
    const float entry = toRight ? distance : -distance;

    Widget& leaving = *views[currentDirection_];
    // The index is unsigned, so a left turn adds size - 1 instead of subtracting 1: with four
    // views, 0 becomes (0 + 3) % 4 = 3.
    currentDirection_ = (currentDirection_ + (toRight ? 1 : views.size() - 1)) % views.size();
    Widget& entering = *views[currentDirection_];

    // Both views take the same move. For a right turn at 640, the entering view goes from 640 to 0
    // and the leaving one from 0 to -640.
    const Action slide = act::easeInOut(act::moveBy(slideDuration, {-entry, 0}));
    entering.setX(entry);
    entering.setVisible(true);
    const auto settle = [this] {
        // The view that left keeps its x outside the screen; the next turn or face() sets it again
        // before showing it.
        for (Widget* view : views) {
            view->setVisible(view == views[currentDirection_]);
        }
        GameManager::isTouch = false;
    };
    Timeline{{entering, slide}, {leaving, {slide, act::call(settle)}}}.play(*this, Block::OwnInput);
}

// The block times itself on the scene, so it cannot be stranded by a layer that closes early.
void ObjectLayer::touchBlock(float seconds) {
    GameManager::getInstance()->createTouchBlockLayer(seconds);
}

void ObjectLayer::showNextLayer(Ref<ObjectLayer> layer) {
    // Without a play scene the request is dropped.
    if (GameScene* scene = GameScene::current()) {
        scene->addObjectLayer(std::move(layer));
    }
}

bool ObjectLayer::warnIfInventoryFull() {
    if (ItemManager::getInstance()->getCurrentItemCount() != Inventory::SLOT_COUNT) {
        return false;
    }
    sayInventoryFull();
    return true;
}

void ObjectLayer::sayInventoryFull() {
    FrameLayer::createWithText(FrameLayer::FrameType::Ok, sentence(Sentences::InventoryFull),
                               FrameLayer::fileName::WARNING)
        ->show();
}

bool ObjectLayer::pickUp(Items type) {
    if (warnIfInventoryFull()) {
        return false;
    }
    ItemManager::getInstance()->addItem(type);
    return true;
}

// The bar is asked at the tap, so that a full one leaves the item where it lies.
void ObjectLayer::setItemEvent(Items type, Widget& widget, Callback beforeAdding) {
    widget.setVisible(!got(type));
    widget.setCascadeOpacity(true);
    setWidgetEvent(widget, [&widget, type, beforeAdding = std::move(beforeAdding)] {
        // The item may have been gained in another way since the widget was set up, and must not
        // be added twice.
        if (got(type)) {
            return;
        }
        touchBlock(PICK_UP_TIME);
        // This returns before the widget is disabled, so the item can be tapped again once there
        // is room.
        if (warnIfInventoryFull()) {
            return;
        }
        if (auto* sparkle = dynamic_cast<ParticleSystem*>(widget.findChild("particle"))) {
            sparkle->stopSystem();
        }
        widget.setTouchEnabled(false);
        widget.run({act::fadeOut(PICK_UP_TIME), act::call([type, beforeAdding] {
                        // The batch lasts to the end of this callback, so that it covers both what
                        // beforeAdding writes and the new item.
                        const CsvManager::Batch oneSave;
                        if (beforeAdding) {
                            beforeAdding();
                        }
                        ItemManager::getInstance()->addItem(type);
                    })});
    });
}

void ObjectLayer::setBonusGameItem(Items location, Widget& widget) {
    widget.setVisible(!got(location) && done(Conditions::GameCleared));
    // There is no check for a full bar, because the find goes to the bonus counter and not into a
    // slot.
    setWidgetEvent(widget, [&widget, location] {
        NativeLauncher::vibration();
        touchBlock(PICK_UP_TIME);
        widget.setTouchEnabled(false);
        widget.run({act::fadeOut(PICK_UP_TIME), act::call([&widget, location] {
                        if (GameScene* scene = GameScene::current()) {
                            scene->getBonusListLayer().addGinger(location);
                        }
                        widget.stopAllActions();
                    })});
    });
}

bool ObjectLayer::isFingerOnTarget(const Node& widget) {
    GameScene& scene = *GameScene::current();
    InventoryBar& bar = scene.getItemListLayer();
    // With no slot touched nothing is being dragged, so a plain tap counts as on target.
    if (!bar.isSlotTouched()) {
        return true;
    }
    const Vec2 finger = GameManager::getInstance()->touchPoint;
    const Rect target = widget.boundsIn(scene);
    if (!target.surrounds(finger)) {
        return false;
    }
    // Set only on a hit: a finger at (300, 400) and a centre at (320, 430) give an offset of (20,
    // 30).
    bar.setDropOffset(target.center() - finger);
    return true;
}

void ObjectLayer::show() {
    if (!rootNode) {
        return;
    }
    for (const char* name : {"1", "2"}) {
        if (Node* picture = rootNode->findChild(name)) {
            setAfloat(*picture);
        }
    }
}

bool ObjectLayer::showsStrips(float viewScale) {
    const float frameOut = NativeLauncher::getFrameOutHeight();
    // The scale at which a picture 1024 high fills the visible height, unless the view's own is
    // larger. With nothing cut off it is 1385 / 1024, about 1.35; with 125 cut off at each end it
    // is about 1.108, just under the limit below.
    const float fillingScale = std::max((1385 - 2 * frameOut) / PICTURE_HEIGHT, viewScale);
    return frameOut < 125 && fillingScale > 1.11f;
}

bool ObjectLayer::loadStrip(ImageView& strip, const std::string& name) {
    for (const char* extension : {".png", ".jpg"}) {
        const std::string path = files().writablePath() + "texture/" + name + extension;
        if (Files::exists(path)) {
            strip.loadTexture(path);
            // White undoes the black that adjusumentBarSize() sets when it has no picture to show.
            strip.setColor(WHITE);
            return true;
        }
    }
    // A missing file is worth a log entry only if the strips have been downloaded; otherwise the
    // caller just falls back to black.
    if (DownloadManager::hasStrips()) {
        logError("missing strip %s", name.c_str());
    }
    return false;
}

void ObjectLayer::adjusumentBarSize(std::string_view name) {
    for (Widget* view : views) {
        auto* top = dynamic_cast<ImageView*>(view->findChild("obj_top"));
        auto* bottom = dynamic_cast<ImageView*>(view->findChild("object_bottom"));
        // A view scaled below 1 wants pictures whatever the screen and even with one strip
        // missing. Otherwise the front view's scale decides for every view, and both strips must
        // exist.
        const bool wantsPictures = (showsStrips(views.front()->scale()) && top && bottom) || view->scale() < 1;
        const auto fill = [&](ImageView* strip, const char* suffix, float y) {
            if (!strip) {
                return;
            }
            // The name and the suffix make the file name: "room" asks for "room 3" at the top and
            // "room 4" at the bottom. If that fails, a white texture coloured black fills the
            // strip.
            if (!wantsPictures || !loadStrip(*strip, std::string(name) + suffix)) {
                strip->loadTexture("white.jpg");
                strip->setColor(BLACK);
            }
            if (done(Conditions::TutorialDone)) {
                strip->setSize({512, 125.5f});
                strip->setY(y);
            }
        };
        fill(top, " 3", PICTURE_HEIGHT);
        fill(bottom, " 4", 0);
    }
}
