/*
 * Passes the host's calls on to the game's singletons and the engine. Only the question about the
 * language gives an answer, and null texts are ignored.
 */
#include "app/EntryPoints.h"

#include "core/Animator.h"
#include "core/DataManager.h"
#include "core/Languages.h"
#include "core/MessageConstants.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "scene/FrameLayer.h"

void tressolin_AppActivity_executeCpp(const char* text) {
    if (text) {
        // The text goes in as an argument, so that a percent sign in it is not read as a format.
        engine::log("%s", text);
    }
}

void tressolin_AppActivity_provideIncentive() {
    ProgressManager::getInstance()->provideIncentive();
}

void tressolin_AppActivity_showFrameLayer() {
    // Without a current layer, nothing is shown.
    if (SceneManager::getInstance()->currentLayer) {
        FrameLayer::createWithText(FrameLayer::FrameType::Ok, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                   FrameLayer::fileName::WARNING)
            ->show();
    }
}

void tressolin_AppActivity_stopVideo() {
    Animator::getInstance()->stopVideo();
}

void tressolin_AppActivity_showAlert(const char* title) {
    if (title) {
        engine::backend().showMessageBox(title, "");
    }
}

bool tressolin_AppActivity_isJapan() {
    return LanguageRow::device().letteringArt;
}

void tressolin_AdManager_finishPersonalized() {
    DataManager::getInstance()->isFinishPersonalized = true;
}
