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
#include "host/NativeLauncher.h"
#include "scene/FrameLayer.h"
#include "scene/HowToMoveRoom.h"
#include "scene/Interface.h"
#include "scene/MemoManager.h"
#include "scene/MenuLayer.h"
#include "scene/Timeline.h"

#include <algorithm>

using namespace engine;
using Direction = ObjectLayer::Direction;
using Role = ObjectLayer::Role;

namespace {

constexpr int INTERFACE_Z = 255;
constexpr int HINT_Z = 120;
/// Above a hint, whose save may be the one that fails.
constexpr int SAVE_NOTICE_Z = HINT_Z + 1;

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

GameScene::GameScene(Cast cast) : cast_(std::move(cast)), story_(std::move(cast_.chapters)) {
    setHandlers({
        .setBarsVisible = [this](bool visible) { bars_->setVisible(visible); },
        .setTouchBlockEnabled = [this](bool backEnabled) { setTouchBlockEnabled(backEnabled); },
        .onContactBegin = [this](const Contact& contact) { onContactBegin(contact); },
        .canHelpGame = [this] { return canHelpGame(); },
        .helpGame = [this] { helpGame(); },
        .showHint = [this](const Hint& hint) { showHint(hint); },
        .showSaveFailure =
            [this] {
                const auto notice = FrameLayer::createWithText(
                    FrameLayer::FrameType::Ok, sentence(Sentences::SaveFailed), FrameLayer::fileName::WARNING);
                notice->setName(FrameLayer::SAVE_NOTICE);
                addChild(notice, SAVE_NOTICE_Z);
            },
    });
}

GameScene::~GameScene() {
    save();
    // This scene's nodes still hold their pictures, so the next one sweeps: the last stage's pictures are not to
    // stay through the next stage's opening.
    if (engine::Scene* next = director().runningScene()) {
        next->after(0.1f, [] { textures().removeUnused(); });
    }
}

Ref<GameScene> GameScene::create(Cast cast) {
    return make<GameScene>(std::move(cast));
}

GameScene* GameScene::current() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
}

// The start.

void GameScene::init() {
    touchCount_ = DataManager::getInstance()->getTouchCount();
    playTime_ = DataManager::getInstance()->getTime();

    findNodes(addChild(loadLayout(Constants::GameScene::NAME)));
    itemListLayer_ = &header().addChild(cast_.inventoryBar(inventory()));
    inventory().keepOutOfView(chapter().outOfView);
    inventory().setItems();
    bonusListLayer_ = &header().addChild(cast_.bonusCounter());
    hiddenButtons();
    setupButtons();
    setTouchEvent();
    scheduleUpdate(0.1f);

    if (done(Conditions::TutorialDone)) {
        setupDefaultRoom();
        after(0.1f, [this] {
            if (const auto opening = getOpening()) {
                addObjectLayer(opening);
                // The bars have been hidden since the start, which silences the push itself.
                announce(*opening);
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
    bars_.emplace(layout);
    stack_.emplace(layout.child(Constants::GameScene::LAYER));
    itemViewNode_ = &layout.child("itemViewLayer");
    touchBlockNode_ = &layout.child("layerTouchBlock");
    whiteImage_ = &layout.child<ImageView>("white");
    backGroundImage_ = &layout.child<ImageView>("backGround");
}

void GameScene::setupDefaultRoom() {
    backGroundImage_->loadTexture(story_.current().sky);
    // The room comes without the switching sound.
    GameManager::getInstance()->isButtonsHidden = true;
    addObjectLayer(chapterRoom()());
    GameManager::getInstance()->isButtonsHidden = false;
}

Ref<ObjectLayer> GameScene::getOpening() const {
    const Chapter::Opening* opening = story_.dueOpening();
    return opening ? opening->layer() : nullptr;
}

void GameScene::setVisibleAds() {
    if (!getFlg()) {
        showButtons();
    }
}

// An opening that is due brings the bars, the music and the memo pad itself, when it ends.
void GameScene::beginPlay() {
    setVisibleAds();
    const std::optional<Conditions>& howToMoveShown = story_.current().howToMoveShown;
    const auto& firstOpening = story_.first().opening;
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
    leftButton().setVisible(false);
    rightButton().setVisible(false);
    itemListLayer_->hideMenuButton();
    showButtons();
}

void GameScene::update(float /*seconds*/) {
    SoundManager::getInstance()->checkBGM();
    // A window can be resized.
    if (bars_->isOutOfPlace()) {
        bars_->adjusumentBarSize();
        for (const Ref<ObjectLayer>& layer : getObjectLayers()) {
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

void GameScene::addObjectLayer(Ref<ObjectLayer> layer) {
    const ObjectLayer& top = stack_->push(std::move(layer));
    if (!GameManager::getInstance()->isButtonsHidden) {
        announce(top);
    }
    setBtnVisble(top);
}

void GameScene::announce(const ObjectLayer& layer) {
    if (!layer.entersSilently() || done(Conditions::GameCleared)) {
        playSwitching();
    }
}

// The room goes under the white before the clear scene is built, so that the two are never held at once.
void GameScene::endStory() {
    Timeline{{2, [] { SoundManager::getInstance()->stopMusic(2.5f); }},
             {1.4f,
              [] {
                  if (GameScene* scene = GameScene::current()) {
                      scene->addChild(BaseLayer::create(WHITE, 0)).run(act::fadeIn(1));
                  }
              }},
             {2.45f,
              [] {
                  if (GameScene* scene = GameScene::current()) {
                      scene->putStageAway();
                  }
              }},
             {2.5f, [] { SceneManager::getInstance()->sceneWithFade(SceneType::Clear); }},
             // The game's rule: 5 s without input, while the clear scene fades in.
             Timeline::Step::hold(0, 5)}
        .play(*this, Block::OwnInput);
}

void GameScene::putStageAway() {
    stack_->clear();
    after(0, [] { textures().removeUnused(); });
}

// The rooms that go are gone in the next step, and their pictures the step after, when that frame is shown: only then
// does the new room name its own. The fade that covers the change takes no touch meanwhile.
void GameScene::changeRoom(LayerFactory room, ObjectLayer::Direction facing) {
    save();
    stack_->clear();
    after(0, [this, room = std::move(room), facing]() mutable {
        textures().removeUnused();
        after(0, [this, room = std::move(room), facing] {
            Ref<ObjectLayer> opened = room();
            opened->face(facing);
            addObjectLayer(std::move(opened));
            GameManager::isTouch = false;
        });
    });
}

void GameScene::removeObjectLayer(int count) {
    for (; count > 0 && stack_->canPop(); --count) {
        save();
        stack_->pop([this] {
            setBtnVisble(*stack_->top());
            GameManager::isTouch = false;
        });
        // By then the layer is gone, and its pictures with it.
        after(0, [] { textures().removeUnused(); });
    }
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
    bars_->setup([this] { goBack(); }, [this](Direction direction) { turn(direction); });
}

void GameScene::turn(Direction direction) {
    getCurrentObjectLayer()->switchThePoint(direction);
    playSwitching();
    bars_->showTurnsAfter(direction);
}

void GameScene::goBack() {
    playSwitching();
    removeObjectLayer();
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
    ObjectLayer* top = getCurrentObjectLayer();
    if (!top) {
        return;
    }
    storeTouchPoint(point);
    top->touch(point);
    swipes_.began(point);
    if (!game->isMenuLayer() && !game->isTutorialLayer()) {
        ++touchCount_;
    }
}

void GameScene::touchMoved(Vec2 point) {
    ObjectLayer* top = getCurrentObjectLayer();
    if (!top) {
        return;
    }
    const Vec2 stored = storeTouchPoint(point);
    top->touchMoved(point);

    const bool inBand = point.y < header().y() - 300 && stored.y > backButton().y() + 50;
    if (itemListLayer_->isSlotTouched()) {
        swipes_.cancel();
    }
    const SwipeRecognizer::Offers offers{
        .turnLeft = leftButton().isVisible(),
        .turnRight = rightButton().isVisible(),
        .back = [this] { return canSwipeBack(); },
    };
    using Swipe = SwipeRecognizer::Swipe;
    const Swipe swipe = swipes_.moved(point, inBand, offers);
    if (swipe == Swipe::Back) {
        goBack();
    } else if (swipe != Swipe::None) {
        turn(swipe == Swipe::TurnLeft ? Direction::Left : Direction::Right);
        GameManager::isTouch = true;
    }
}

// The swipe may do only what the Back button could do at this moment, and never leaves a story or a game.
bool GameScene::canSwipeBack() const {
    // A block stops only new touches, and this one may have begun before it.
    const bool blocked =
        std::ranges::any_of(children(), [](const Ref<Node>& child) { return dynamic_cast<TouchBlock*>(child.get()); });
    return !blocked && backButton().isShown() && backButton().isTouchEnabled() &&
           getCurrentObjectLayer()->role() == Role::CloseUp;
}

void GameScene::touchEnded(Vec2 point) {
    if (ObjectLayer* top = getCurrentObjectLayer()) {
        top->touchEnded(point);
        storeTouchPoint(point);
        swipes_.cancel();
    }
    GameManager::getInstance()->isTouching = false;
}
