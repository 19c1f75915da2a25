/*
 * Shows a Yes/No frame whose two buttons stand for two scripts; the answer is stored as the
 * language setting before the title scene is opened.
 */
#include "scene/ScriptChooser.h"

#include "core/Languages.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Widget.h"
#include "scene/FrameLayer.h"

namespace {

void offer(engine::Button& button, std::string_view title) {
    button.title().setText(title);
    button.loadTextures("frame_btn_orange.png");
    button.setSize({190, 80});
}

void choose(const char* script) {
    engine::store().setString(SentenceManager::LANGUAGE, script);
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
}

} // namespace

void showScriptChooser() {
    // Its two scripts, on the two buttons.
    const LanguageRow::Script& first = LanguageRow::device().scripts.at(0);
    // The device's language needs at least two scripts here. The handlers below refer to these
    // entries, which therefore have to outlive the dialog.
    const LanguageRow::Script& second = LanguageRow::device().scripts.at(1);
    const auto dialog = FrameLayer::createWithText(FrameLayer::FrameType::YesNo, "Select Language");
    FrameLayer& frame = SceneManager::getInstance()->currentLayer->addChild(dialog);
    offer(*frame.yesButton, first.choice);
    offer(*frame.noButton, second.choice);
    // Only an answer leads on from here.
    frame.closeButton->setVisible(false);
    frame.setTouchEvent([&first] { choose(first.key); });
    // "No" is a full answer here, not a refusal: it closes the frame and stores the second script.
    frame.setTouchEventNo([&frame, &second] {
        frame.close();
        choose(second.key);
    });
}
