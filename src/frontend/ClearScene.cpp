/*
 * Plays the ending after the game has been cleared. The constructor fixes foundAll_ before init
 * resets the gingerbread, and that flag picks one of two paths to showNextLayer: a 3 s timer, or a
 * tap on the sentence once the closing animation is over. The timed path then leaves through the
 * message's button, the other through a second tap.
 */
#include "frontend/ClearScene.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/Languages.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "frontend/Lettering.h"
#include "host/NativeLauncher.h"
#include "items/BonusListLayer.h"
#include "scene/FrameLayer.h"

#include <utility>

using namespace engine;
namespace Names = Constants::ClearScene;

ClearScene::ClearScene()
    : FrontEndScene(Names::NAME), background_(node(Names::BACKGROUND)), sentence_(node<ImageView>(Names::SENTENCE)),
      foundAll_(BonusListLayer::getGingerCount() == BonusListLayer::TotalObjectCount) {}

void ClearScene::init() {
    createButtons();
    GameManager::getInstance()->isButtonsHidden = false;
    complete(Conditions::GameCleared);
    ProgressManager::getInstance()->resetGingerBread();
    // Saving comes last, after the clear has been recorded and the gingerbread reset.
    CsvManager::getInstance()->saveAll();
    if (foundAll_) {
        after(2, [] { SoundManager::getInstance()->play(Sounds::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME); });
    }
    sentence_.setY(NativeLauncher::getFrameOutHeight());
}

void ClearScene::createButtons() {
    if (LanguageRow::device().letteredClear) {
        letter(sentence_, "clear");
    }
    background_.setVisible(foundAll_);
    if (foundAll_) {
        setWidgetEvent(sentence_, [this] { showNextLayer(); });
        runAnimation();
    } else {
        after(3, [this] { showNextLayer(); });
    }
}

void ClearScene::runAnimation() {
    const auto closeIn = [this] {
        background_.run(act::together({act::moveTo(0.2f, {320, 745.9f}), act::scaleTo(0.2f, 1.3015f)}));
        sentence_.run({act::delay(2), act::fadeIn(1)});
        after(3, [this] { sentence_.setTouchEnabled(true); });
    };
    // The picture waits 2 s and scales for 8, so closeIn starts at 10 s; the sentence fades in
    // from 12 to 13 s and is made touchable at 13 s.
    background_.run({act::delay(2), act::scaleTo(8, 0.5f), act::call(closeIn)});
}

void ClearScene::showNextLayer() {
    // The exchange hands back the old value, so the first call goes on to the review and a second
    // one goes to the title.
    if (std::exchange(askedForReview_, true)) {
        sceneTransition();
    } else if (foundAll_) {
        showReviewLayer();
    } else {
        showMessage();
        after(0.1f, showReviewLayer);
    }
}

void ClearScene::showMessage() {
    const auto message = FrameLayer::createWithText(FrameLayer::FrameType::Ok, sentence(Sentences::EveningOpened),
                                                    FrameLayer::fileName::WARNING);
    message->frameNode->child(Constants::FrameLayer::FRAME).setVisible(false);
    message->show();
    message->setLocalZ(1);
    setWidgetEvent(*message->yesButton, [] {
        playEffect(Sounds::YES_BTN, 0.7f);
        sceneTransition();
    });
}

void ClearScene::showReviewLayer() {
    NativeLauncher::showReviewAlart();
}

void ClearScene::sceneTransition() {
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
}
