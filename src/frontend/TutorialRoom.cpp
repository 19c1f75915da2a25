/*
 * Runs the tutorial room with its two walls, the door and the ways to the close-ups. loadLayer
 * shows the door as progress has left it, while TutorialSentence::count, shared with the
 * close-ups, tells which lesson is due. Both escape, through the door, and close, from the skip
 * button, end in leaveBehind, which records the tutorial as done and starts play.
 */
#include "frontend/TutorialRoom.h"

#include "core/SceneManager.h"
#include "core/TouchBlock.h"
#include "engine/Director.h"
#include "frontend/SkipButton.h"
#include "frontend/TutorialBox.h"
#include "frontend/TutorialCorn.h"
#include "frontend/TutorialSentence.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

/// Above the close-ups and the guidance.
constexpr int SKIP_Z = 200;
/// Where the door lies in the front wall.
constexpr Vec2 DOOR_ANCHOR{0.56f, 0.52f};
/// Where the door comes to lie as the player walks up to it.
constexpr Vec2 DOOR_IN_VIEW{318.09f, 715.22f};

/// Ends the tutorial, and starts the first stage once `fadeIn` has brought a veil over everything.
void leaveBehind(Color veilColor, const Action& fadeIn) {
    complete(Conditions::TutorialDone);
    // With no step set, the step checks in the room and its close-ups fail while the veil comes
    // in.
    TutorialSentence::count = TutorialStep::NONE;
    // The veil is a block of its own, which a close-up's timer cannot lift.
    TouchBlock& veil = GameScene::current()->addChild(TouchBlock::create());
    veil.setFill(veilColor);
    veil.run({fadeIn, act::call([] {
                  textures().removeSpriteFrames("Tutorial.plist");
                  SceneManager::getInstance()->sceneWithFade(SceneType::Play);
              })});
}

} // namespace

TutorialRoom::~TutorialRoom() {
    // The count is static and would otherwise outlive the room.
    TutorialSentence::count = TutorialStep::NONE;
}

void TutorialRoom::init() {
    loadViews({"front", "right"});
    build();
    loadLayer();
    SoundManager::getInstance()->play(Sounds::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
    after(1, [] { TutorialSentence::present(Sentences::TutorialTap); });
}

void TutorialRoom::build() {
    setupSkipButton();
    onTap("open", [this] { tapDoor(); });
    onTap("corn", [this] {
        push<TutorialCorn>();
        closeUpOpened_ = true;
    });
    onTap("box", [this] {
        push<TutorialBox>();
        closeUpOpened_ = true;
    });
}

void TutorialRoom::loadLayer() {
    const bool unscrewed = used(Items::TutorialScrewdriver);
    showIf("bolt", !unscrewed);
    opaqueIf("corn", unscrewed);
    touchableIf("corn", !unscrewed);
    touchableIf("open", unscrewed);
    showIf("box", !got(Items::TutorialScrewdriver));
    // The first call, from init, comes before a close-up has been opened, so the lesson on turning
    // waits for a later one.
    if (closeUpOpened_ && TutorialSentence::count == TutorialStep::TAPPING) {
        TutorialSentence::present(Sentences::TutorialTurn);
    }
}

void TutorialRoom::setupSkipButton() {
    // This pointer keeps the button alive between its two parents. As a child of the game scene it
    // can lie above the close-ups, and its callback captures nothing of the room.
    const auto skip = std::static_pointer_cast<Button>(node<Button>("skip").shared_from_this());
    skip->removeFromParent();
    GameScene::current()->addChild(skip, SKIP_Z);
    placeSkipButtonOver(*skip, GameScene::current()->getItemListLayer().menuButton());
    setWidgetEvent(*skip, [] { close(); });
}

void TutorialRoom::tapDoor() {
    // The opacity is the door's state: the first tap makes it opaque, the next one walks through.
    if (node("open").opacity() != 0) {
        escape();
        return;
    }
    opaqueIf("open", true);
    playEffect(Sounds::DOOR_OPEN);
}

void TutorialRoom::escape() {
    const Size wall = front().size();
    // The scaling is to grow around the door. Moving the anchor alone would shift the wall, so the
    // position follows it: on a wall of 640 by 1000, to (358.4, 520).
    front().setAnchor(DOOR_ANCHOR);
    front().setPosition({DOOR_ANCHOR.x * wall.width, DOOR_ANCHOR.y * wall.height});
    front().run(act::together({act::scaleTo(3, 2), act::moveTo(3, DOOR_IN_VIEW)}));
    SoundManager::getInstance()->stopMusic(3);
    GameScene::current()->hiddenButtons();
    // The wait of 1 s and the fade of 2 s end together with the 3 s walk and the music.
    leaveBehind(WHITE, {act::delay(1), act::fadeIn(2)});
}

void TutorialRoom::close() {
    SoundManager::getInstance()->stopMusic();
    leaveBehind(BLACK, {act::easeInOut(act::fadeIn(3)), act::delay(1)});
}
