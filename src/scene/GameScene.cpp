#include "scene/GameScene.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "core/TouchBlock.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "host/NativeLauncher.h"
#include "scene/FrameLayer.h"
#include "scene/HowToMoveRoom.h"
#include "scene/Interface.h"
#include "scene/MemoManager.h"
#include "scene/MenuLayer.h"
#include "scene/SwipeHold.h"
#include "scene/TutorialStep.h"

#include <algorithm>

using namespace engine;
using Direction = ObjectLayer::Direction;
using Role = ObjectLayer::Role;

namespace {

constexpr int INTERFACE_Z = 255;
constexpr int HINT_Z = 120;
constexpr float SWIPE_DISTANCE = 50;

void playSwitching() {
    playEffect(Sounds::SWITCHNG, 0.5f);
}

void playStageMusic() {
    SoundManager::getInstance()->play(Sounds::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
}

/// On a tablet the scene lies lower than the world.
Vec2 storeTouchPoint(Vec2 point) {
    if (NativeLauncher::isTablet()) {
        point.y += NativeLauncher::getFrameOutHeight();
    }
    GameManager::getInstance()->touchPoint = point;
    return point;
}

} // namespace

GameScene::GameScene(Cast cast) : cast_(std::move(cast)) {}

GameScene::~GameScene() {
    save();
}

Ref<GameScene> GameScene::create(Cast cast) {
    return make<GameScene>(std::move(cast));
}

GameScene* GameScene::current() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
}

bool GameScene::canSwipe() {
    return !SwipeHold::any();
}

// The start.

void GameScene::init() {
    touchCount_ = DataManager::getInstance()->getTouchCount();
    playTime_ = DataManager::getInstance()->getTime();

    findNodes(addChild(loadLayout(Constants::GameScene::NAME)));
    itemListLayer_ = &header_->addChild(cast_.inventoryBar(inventory()));
    inventory().setItems();
    bonusListLayer_ = &header_->addChild(cast_.bonusCounter());
    hiddenButtons();
    setupButtons();
    setTouchEvent();
    scheduleUpdate(0.1f);

    if (done(Conditions::TutorialDone)) {
        setupDefaultRoom();
        after(0.1f, [this] {
            if (const auto opening = getOpening()) {
                addObjectLayer(opening);
                hiddenButtons();
            }
        });
        after(2, [this] { beginPlay(); });
    } else {
        after(1, [this] { showFrameLayer(); });
    }
    CsvManager::getInstance()->saveAll();
}

void GameScene::findNodes(Node& layout) {
    namespace Name = Constants::GameScene;
    header_ = &layout.child(Name::HEADER);
    footer_ = &layout.child(Name::FOOTER);
    layerNode_ = &layout.child(Name::LAYER);
    itemViewNode_ = &layout.child("itemViewLayer");
    touchBlockNode_ = &layout.child("layerTouchBlock");
    whiteImage_ = &layout.child<ImageView>("white");
    backGroundImage_ = &layout.child<ImageView>("backGround");
    leftButton_ = &footer_->child<Widget>(Name::LEFT);
    rightButton_ = &footer_->child<Widget>(Name::RIGHT);
    backButton_ = &footer_->child<Widget>(Name::BACK);
    touchBlockPanel_ = dynamic_cast<Widget*>(layout.findChildByTag(0));
    if (!touchBlockPanel_) {
        throw Error(std::string(Name::NAME) + " has no panel with the tag 0");
    }
}

bool GameScene::hasBegun(std::size_t chapter) const {
    if (chapter == 0) {
        return true;
    }
    const std::optional<Conditions>& before = cast_.chapters.at(chapter - 1).endedBy;
    return before && done(*before);
}

const GameScene::Chapter& GameScene::currentChapter() const {
    std::size_t chapter = cast_.chapters.size() - 1;
    while (!hasBegun(chapter)) {
        --chapter;
    }
    return cast_.chapters[chapter];
}

void GameScene::setupDefaultRoom() {
    backGroundImage_->loadTexture(currentChapter().sky);
    // The room comes without the switching sound.
    GameManager::getInstance()->isButtonsHidden = true;
    addObjectLayer(currentChapter().room());
    GameManager::getInstance()->isButtonsHidden = false;
}

std::optional<std::size_t> GameScene::dueOpening() const {
    for (std::size_t chapter = 0; chapter < cast_.chapters.size(); ++chapter) {
        const auto& opening = cast_.chapters[chapter].opening;
        if (opening && hasBegun(chapter) && !done(opening->seen)) {
            return chapter;
        }
    }
    return {};
}

Ref<ObjectLayer> GameScene::getOpening() const {
    const auto chapter = dueOpening();
    return chapter ? cast_.chapters[*chapter].opening->layer() : nullptr;
}

bool GameScene::getFlg() const {
    return dueOpening().has_value();
}

void GameScene::setVisibleAds() {
    if (!getFlg()) {
        showButtons();
    }
}

// An opening that is due brings the bars, the music and the memo pad itself, when it ends.
void GameScene::beginPlay() {
    setVisibleAds();
    const std::optional<Conditions>& howToMoveShown = currentChapter().howToMoveShown;
    const auto& firstOpening = cast_.chapters.front().opening;
    if (howToMoveShown && !done(*howToMoveShown)) {
        playStageMusic();
        addChild(HowToMoveRoom::create());
    } else if (firstOpening && !done(firstOpening->seen)) {
        MemoManager::getInstance()->enabled = false;
    } else if (!getFlg()) {
        playStageMusic();
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
        MemoManager::getInstance()->enabled = true;
    }
}

void GameScene::showFrameLayer() {
    FrameLayer& frame = addChild(FrameLayer::createWithText(
        FrameLayer::FrameType::YesNo, sentence(Sentences::TutorialOffer), FrameLayer::fileName::HINT));
    const auto answered = [&frame](const char* sound) {
        frame.yesButton->setTouchEnabled(false);
        frame.noButton->setTouchEnabled(false);
        playEffect(sound);
    };
    // Behind the frame there is no room yet, so closing it unanswered would lead nowhere.
    frame.closeButton->setVisible(false);
    BaseLayer::setWidgetEvent(*frame.yesButton, [this, &frame, answered] {
        answered(Sounds::YES_BTN);
        SceneManager::getInstance()->fade([this, &frame] {
            setupTutorial();
            frame.close();
        });
    });
    BaseLayer::setWidgetEvent(*frame.noButton, [answered] {
        answered(Sounds::NO_BTN);
        complete(Conditions::TutorialDone);
        SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Play);
    });
}

void GameScene::setupTutorial() {
    textures().addSpriteFrames("Tutorial.plist");
    ProgressManager::getInstance()->resetAllData();
    // The bar was filled before the reset, and may hold what an earlier, broken-off tutorial left.
    inventory().setItems();
    addObjectLayer(cast_.tutorialRoom());
    inventory().addItem(Items::TutorialBit, false);
    leftButton_->setVisible(false);
    rightButton_->setVisible(false);
    itemListLayer_->hideMenuButton();
    showButtons();
}

void GameScene::update(float /*seconds*/) {
    SoundManager::getInstance()->checkBGM();
    // A window can be resized.
    if (NativeLauncher::getFrameOutHeight() != frameOut_) {
        adjusumentBarSize();
        for (const Ref<ObjectLayer>& layer : objectLayers_) {
            layer->fitStrips();
        }
    }
}

void GameScene::save() const {
    DataManager::getInstance()->saveTime(playTime_);
    DataManager::getInstance()->saveTouchCount(touchCount_);
}

void GameScene::resetCounters() {
    playTime_ = 0;
    touchCount_ = 0;
}

// The stack.

ObjectLayer* GameScene::getCurrentObjectLayer() const {
    return objectLayers_.empty() ? nullptr : objectLayers_.back().get();
}

void GameScene::addObjectLayer(Ref<ObjectLayer> layer) {
    if (ObjectLayer* covered = getCurrentObjectLayer()) {
        covered->setVisible(false);
    }
    objectLayers_.push_back(layer);
    ObjectLayer& top = layerNode_->addChild(std::move(layer));
    top.setCascadeColor(true);
    const bool silent = top.entersSilently() && !done(Conditions::GameCleared);
    if (!silent && !GameManager::getInstance()->isButtonsHidden) {
        playSwitching();
    }
    setBtnVisble(top);
}

void GameScene::removeObjectLayer(int count) {
    for (; count > 0 && objectLayers_.size() > 1; --count) {
        popObjectLayer();
    }
}

void GameScene::popObjectLayer() {
    save();
    const Ref<ObjectLayer> top = objectLayers_.back();
    ObjectLayer& below = *objectLayers_[objectLayers_.size() - 2];
    below.setVisible(true);
    below.loadLayer();
    top->close([this, &top] {
        top->removeFromParent();
        std::erase(objectLayers_, top);
        setBtnVisble(*objectLayers_.back());
        GameManager::isTouch = false;
    });
    // By then the layer is gone, and its pictures with it.
    after(0, [] { textures().removeUnused(); });
}

void GameScene::onContactBegin(const Contact& contact) {
    if (ObjectLayer* top = getCurrentObjectLayer()) {
        top->onContactBegin(contact);
    }
}

bool GameScene::canHelpGame() const {
    const ObjectLayer* top = getCurrentObjectLayer();
    return top && top->canShowHint();
}

void GameScene::helpGame() {
    getCurrentObjectLayer()->incentive();
    if (auto* menu = dynamic_cast<MenuLayer*>(findChildByTag(MenuLayer::TAG))) {
        menu->close();
    }
}

void GameScene::showHint(const Hint& hint) {
    addChild(cast_.hintWindow(hint), HINT_Z);
}

// The bars.

void GameScene::setupButtons() {
    adjusumentBarSize();
    BaseLayer::setWidgetEvent(*backButton_, [this] {
        playSwitching();
        removeObjectLayer();
    });
    BaseLayer::setWidgetEvent(*leftButton_, [this] { turn(Direction::Left); });
    BaseLayer::setWidgetEvent(*rightButton_, [this] { turn(Direction::Right); });
}

void GameScene::adjusumentBarSize() {
    frameOut_ = NativeLauncher::getFrameOutHeight();
    const float scale = std::min((1385 - 2 * frameOut_) / 1136, 1.0f);
    backButton_->setScale(scale);
    leftButton_->setScale(scale);
    rightButton_->setScale(scale, -scale);

    float inset = frameOut_ - 100;
    if (NativeLauncher::isTablet()) {
        inset = frameOut_ - 78;
    } else if (frameOut_ < 80) {
        inset += std::trunc(45 - frameOut_);
    }
    footer_->setY(inset);
    header_->setY(1385 - inset);
}

void GameScene::setBarsVisible(bool visible) {
    header_->setVisible(visible);
    footer_->setVisible(visible);
}

void GameScene::setBtnVisble(const ObjectLayer& top) {
    if (done(Conditions::TutorialDone)) {
        const bool room = top.role() == Role::Room;
        setBtnVisble(room, room, !room && top.role() != Role::Backdrop);
        return;
    }
    const bool room = top.role() == Role::TutorialRoom;
    const bool facingFront = top.getCurrentDirection() == Direction::Front;
    setBtnVisble(room && !facingFront, room && facingFront && TutorialStep::count >= TutorialStep::TURNING, !room);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton_->setVisible(left);
    rightButton_->setVisible(right);
    backButton_->setVisible(back);
}

void GameScene::setTouchBlockEnabled(bool backEnabled) {
    backButton_->setTouchEnabled(backEnabled);
    touchBlockPanel_->setTouchEnabled(!backEnabled);
}

// The tutorial's room has two walls, so there each turn hides the button that led to it.
void GameScene::turn(Direction direction) {
    getCurrentObjectLayer()->switchThePoint(direction);
    playSwitching();
    const bool fourWalls = done(Conditions::TutorialDone);
    leftButton_->setVisible(fourWalls || direction == Direction::Right);
    rightButton_->setVisible(fourWalls || direction == Direction::Left);
}

// Touches.

void GameScene::setTouchEvent() {
    Interface& touches = addChild(Interface::create());
    touches.setScene(this);
    touches.setGlobalZ(INTERFACE_Z);
}

void GameScene::touch(Vec2 point) {
    GameManager* game = GameManager::getInstance();
    game->isTouching = true;
    if (objectLayers_.empty()) {
        return;
    }
    storeTouchPoint(point);
    objectLayers_.back()->touch(point);
    swipeStart_ = point;
    if (!game->isMenuLayer() && !game->isTutorialLayer()) {
        ++touchCount_;
    }
}

void GameScene::touchMoved(Vec2 point) {
    if (objectLayers_.empty()) {
        return;
    }
    const Vec2 stored = storeTouchPoint(point);
    objectLayers_.back()->touchMoved(stored);

    const bool inBand = point.y < header_->y() - 300 && stored.y > backButton_->y() + 50;
    if (itemListLayer_->isSlotTouched()) {
        swipeStart_.reset();
    }
    if (!swipeStart_ || !inBand) {
        return;
    }
    const Vec2 travel = point - *swipeStart_;
    if (swipeStart_->x > 600 && travel.x < -40) {
        MemoManager::getInstance()->show();
    }
    swipe(travel);
}

void GameScene::swipe(Vec2 travel) {
    const GameManager* game = GameManager::getInstance();
    if (!canSwipe() || GameManager::isTouch || game->isMenuLayer() || game->isItemViewLayer() ||
        game->isHintViewLayer() || game->isTutorialLayer()) {
        return;
    }
    const bool level = std::abs(travel.y) < SWIPE_DISTANCE;
    const bool toLeft = level && travel.x > SWIPE_DISTANCE && leftButton_->isVisible();
    const bool toRight = level && travel.x < -SWIPE_DISTANCE && rightButton_->isVisible();
    if (toLeft || toRight) {
        swipeStart_.reset();
        turn(toLeft ? Direction::Left : Direction::Right);
        GameManager::isTouch = true;
    } else if (travel.y < -SWIPE_DISTANCE && canSwipeBack()) {
        swipeStart_.reset();
        playSwitching();
        removeObjectLayer();
    }
}

// The swipe may do only what the Back button could do at this moment, and never leaves a story or a game.
bool GameScene::canSwipeBack() const {
    // A block stops only new touches, and this one may have begun before it.
    const bool blocked =
        std::ranges::any_of(children(), [](const Ref<Node>& child) { return dynamic_cast<TouchBlock*>(child.get()); });
    return !blocked && backButton_->isShown() && backButton_->isTouchEnabled() &&
           objectLayers_.back()->role() == Role::CloseUp;
}

void GameScene::touchEnded(Vec2 point) {
    if (!objectLayers_.empty()) {
        objectLayers_.back()->touchEnded(point);
        storeTouchPoint(point);
        swipeStart_.reset();
    }
    GameManager::getInstance()->isTouching = false;
}
