/*
 * Gives the mini-games their shared frame. init() loads the views and wires the buttons before the
 * game's own build(), and update() then watches the header and moves the buttons with it. Rule
 * pages are collected in pages_ and turned one at a time through pageIndex_, until the end or a
 * skip removes them. Hint and skip both run through incentive(), where ClearFlg decides between
 * help and a win.
 */
#include "minigames/GameLayer.h"

#include "core/ItemManager.h"
#include "core/ObjectConstants.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/TextureCache.h"
#include "scene/Dialog.h"
#include "scene/FrameLayer.h"
#include "scene/GameScene.h"

using namespace engine;
namespace Name = ObjectConstants::ObjectName;

namespace {

constexpr const char* SHEET = "GameSpriteSheet.plist";
constexpr const char* BOARD = "root";
constexpr const char* TUTORIAL_SKIP = "skip";
constexpr float PAGE_FADE = 0.5f;

} // namespace

GameLayer::GameLayer() {
    ItemManager::getInstance()->hidden(false);
}

GameLayer::~GameLayer() {
    ItemManager::getInstance()->hidden(true);
}

void GameLayer::init() {
    textures().addSpriteFrames(SHEET);
    loadViews({Name::FRONT});
    setupUI();
    build();
    show();
    fitStrips();
}

void GameLayer::close(const Callback& continuation) {
    setOpacity(0);
    ObjectLayer::close(continuation);
    textures().removeSpriteFrames(SHEET);
}

// The buttons.

void GameLayer::setupUI() {
    onTap("restart", [this] { curtain([this] { restart(); }); });
    onTap("hint", [this] { incentive(); });
    onTap("gameSkip", [this] { askToSkip(); });
    // Places the buttons before build(), so an override of placeUI() can run while the game has no
    // board yet.
    update(0);
    scheduleUpdate(0.1f);
}

void GameLayer::update(float /*seconds*/) {
    const GameScene* scene = GameScene::current();
    if (scene && scene->header().y() != headerY_) {
        headerY_ = scene->header().y();
        placeUI(headerY_);
    }
}

void GameLayer::placeUI(float headerY) {
    node(Name::BAR).setY(headerY);
    for (Widget* button : {&hintButton(), &restartButton(), &gameSkipButton()}) {
        button->setY(headerY - BUTTON_DROP);
    }
    // With the header at 1200 the buttons stand at 1050 and this one at 1000.
    node(TUTORIAL_SKIP).setY(headerY - BUTTON_DROP - 50);
}

bool GameLayer::canShowHint() const {
    return hintButton().isVisible() || gameSkipButton().isVisible();
}

void GameLayer::incentive() {
    if (ClearFlg) {
        clearAnimation();
    } else {
        giveHint();
    }
}

void GameLayer::askToSkip() {
    const auto frame = FrameLayer::createWithText(FrameLayer::FrameType::YesNo, sentence(Sentences::SkipGame));
    frame->setTouchEvent([this] {
        ClearFlg = true;
        incentive();
    });
    // A raw pointer, so that the frame's own callback does not keep the frame alive.
    frame->setTouchEventNo([question = frame.get()] { question->close(); });
    frame->show();
}

// The pages of rules.

void GameLayer::setupTutorial(Conditions seen, Sentences firstPage) {
    // Pages are numbered from 1, and the first missing number ends the list.
    while (Node* page = root().findChild(numbered(Name::TUTORIAL_, static_cast<int>(pages_.size()) + 1))) {
        pages_.push_back(page);
    }
    localize(firstPage);
    onTap(Name::BLACK, [this, seen] { tutorial(seen); });
}

void GameLayer::localize(Sentences firstPage) {
    int index = 0;
    for (Node* page : pages_) {
        Dialog::setLabel(*page, firstPage + index++);
    }
}

void GameLayer::startTutorial(Conditions seen, Sentences firstPage) {
    setupTutorial(seen, firstPage);
    // The pages are written and the tap is set even so, but nothing is faded in.
    if (done(Conditions::GameCleared)) {
        return;
    }
    // The wait runs on the nodes themselves, so that an early skip cancels it.
    const Action appear{act::delay(0.5f), act::fadeIn(1)};
    reveal(Name::BLACK);
    animate(Name::BLACK, appear);
    pages_.front()->run(appear);
    if (done(seen)) {
        offerTutorialSkip();
    }
}

void GameLayer::offerTutorialSkip() {
    auto& skip = node<Button>(TUTORIAL_SKIP);
    Dialog::labelSkipButton(skip);
    skip.setVisible(true);
    skip.setOpacity(0);
    skip.run(act::fadeIn(1));
    onTap(TUTORIAL_SKIP, [this] {
        Timeline fading;
        for (Node* page : pages_) {
            // Also drops a pending turn, which would otherwise bring in another page.
            page->stopAllActions();
            fading.add({*page, act::fadeOut(PAGE_FADE)});
        }
        play(Block::OwnInput, fading);
        endTutorial(PAGE_FADE);
    });
}

void GameLayer::tutorial(Conditions seen) {
    if (pageIndex_ >= pages_.size()) {
        return;
    }
    Node& page = *pages_[pageIndex_];
    // Taps are ignored while a page waits or fades, so one page cannot be turned twice.
    if (page.opacity() != 255 || page.hasActions()) {
        return;
    }
    page.run({act::fadeOut(PAGE_FADE), act::call([this, seen] {
                  if (++pageIndex_ < pages_.size()) {
                      // The page before has gone, and half a second passes before the next one
                      // fades in.
                      pages_[pageIndex_]->run({act::delay(PAGE_FADE), act::fadeIn(PAGE_FADE)});
                  } else {
                      complete(seen);
                      endTutorial(1);
                  }
              })});
}

void GameLayer::endTutorial(float buttonFade) {
    // Past the last page, so that tutorial() ignores taps during the fade.
    pageIndex_ = pages_.size();
    Widget& skip = node(TUTORIAL_SKIP);
    skip.setTouchEnabled(false);
    skip.stopAllActions();
    skip.run(act::fadeOut(buttonFade));
    Widget& overlay = node(Name::BLACK);
    overlay.setLocalZ(100);
    overlay.stopAllActions();
    overlay.run({act::fadeOut(1), act::call([this] { removeTutorialLayer(); })});
}

void GameLayer::removeTutorialLayer() {
    hide(Name::BLACK);
    hide(TUTORIAL_SKIP);
    // Empties pages_ first, so that no pointer to a removed page stays behind.
    for (Node* page : std::exchange(pages_, {})) {
        page->removeFromParent();
    }
    // Their pictures are large, and the game itself is yet to be played.
    after(0, [] { textures().removeUnused(); });
}

// Boards and results.

Node& GameLayer::loadBoard(std::string_view file) {
    // Pointers into the earlier board must not be used after this, so the game has to collect its
    // pieces again from the new one.
    if (Node* earlier = base().findChild(BOARD)) {
        earlier->removeFromParent();
    }
    opaqueIf(Name::CLEAR, false);
    Node& board = base().addChild(loadLayout(file));
    board.setName(BOARD);
    return board;
}

void GameLayer::celebrate(float seconds) {
    Widget& seal = node(Name::CLEAR);
    // The seal lands in a quarter of a second, shrinking from 1.6 to 1 as it fades in.
    seal.setScale(1.6f);
    play(Block::CutScene,
         {{seal, act::together({act::fadeIn(0.25f), act::easeIn(act::scaleTo(0.25f, 1))})}, Step::hold(0, seconds)});
}

void GameLayer::storeResult(std::string_view key) {
    store().setBool(key, true);
    store().flush();
}
