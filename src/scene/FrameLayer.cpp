/*
 * Builds a message dialog from a layout and fits it to its frame type and to the device's
 * language. The constructor gives the buttons default actions, setup then hides what the type has
 * no use for, and setMessage shows the message as ready-made lettering or as text. The owner may
 * then set its own callbacks and call show. swipeHold_ keeps the play scene's swipes off for as
 * long as the frame exists, shown or not.
 */
#include "scene/FrameLayer.h"

#include "core/Constants.h"
#include "core/Languages.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "scene/Dialog.h"

#include <array>

using namespace engine;
namespace Names = Constants::FrameLayer;

namespace {

// Lower than the play scene's hint window, which is added at 120.
constexpr int Z_ORDER = 100;
constexpr const char* TICK_BUTTON = "frame_btn_tick.png";
constexpr const char* CROSS_BUTTON = "frame_btn_cross.png";

struct Lettering {
    const char* node;
    Sentences sentence;
};

constexpr std::array<Lettering, 8> LETTERINGS{{
    {"hint", Sentences::HintOffer},
    {"Yes/hint", Sentences::HintOffer},
    {"No/hint", Sentences::HintOffer},
    {"restart", Sentences::RestartWarning},
    {"item", Sentences::InventoryFull},
    {"movie", Sentences::VideoFailed},
    {"bonus", Sentences::EveningOpened},
    {"title", Sentences::BackToTitle},
}};

} // namespace

// frameNode is declared before the buttons and messageText_, so it is set by the time they are
// looked up through it.
FrameLayer::FrameLayer(FrameType type, std::string_view message, std::string_view imageFile)
    : frameNode(&addLayout(Names::NAME).child(Names::FRAME)), yesButton(&frameNode->child<Button>("Yes")),
      noButton(&frameNode->child<Button>("No")), closeButton(&frameNode->child<Button>("close")),
      messageText_(frameNode->child<Text>(Names::TEXT)) {
    frameNode->child<ImageView>(Names::IMAGE).loadTexture(imageFile);
    frameNode->child(Names::FRAME).setVisible(!imageFile.empty());
    // Lifted as the menu is, so that it covers the menu on every screen.
    frameNode->setY(frameNode->y() + Dialog::lift());
    // Has to come before setup, which replaces the title and picture of Yes on an Ok frame.
    createButtons();
    setup(type);
    setMessage(message);
}

Ref<FrameLayer> FrameLayer::createWithText(FrameType type, std::string_view message, std::string_view imageFile) {
    return make<FrameLayer>(type, message, imageFile);
}

void FrameLayer::show() {
    SceneManager::getInstance()->currentLayer->addChild(shared_from_this(), Z_ORDER);
}

void FrameLayer::close() {
    removeFromParent();
}

void FrameLayer::setTouchEvent(Callback callback) {
    setWidgetEvent(*yesButton, [this, callback = std::move(callback)] {
        playEffect(Sounds::YES_BTN);
        callback();
        // Closing comes last, as it may drop the last reference to the frame.
        close();
    });
}

void FrameLayer::setTouchEventNo(Callback callback) {
    setWidgetEvent(*noButton, [callback = std::move(callback)] {
        playEffect(Sounds::NO_BTN);
        callback();
    });
}

void FrameLayer::setWidgetEvent(Button& button, Callback callback) {
    button.onTap([&button, callback = std::move(callback)] {
        // The button is used before the callback runs, since the callback may remove the frame and
        // the button with it.
        Dialog::rest(button, 1);
        callback();
    });
}

void FrameLayer::createButtons() {
    setTouchEvent([] {});
    setTouchEventNo([this] { close(); });
    // Closing this way runs neither the Yes nor the No callback, so an owner that needs an answer
    // has to hide this button.
    setWidgetEvent(*closeButton, [this] {
        playEffect(Sounds::NO_BTN);
        close();
    });
    Dialog::setLabel(*closeButton, Sentences::Close);

    if (LanguageRow::device().letteringArt) {
        yesButton->loadTextures(TICK_BUTTON);
        noButton->loadTextures(CROSS_BUTTON);
    } else {
        localize(yesButton->title(), Sentences::Yes);
        localize(noButton->title(), Sentences::No);
    }
}

void FrameLayer::setup(FrameType type) {
    if (type == FrameType::NoButtons) {
        hiddenButtons();
    } else if (type == FrameType::Ok) {
        hiddenNoButton();
    }
}

void FrameLayer::hiddenButtons() {
    yesButton->setVisible(false);
    noButton->setVisible(false);
    closeButton->setVisible(false);
    frameNode->child(Names::FRAME).setVisible(false);
    messageText_.setY(frameNode->size().height / 2);
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    closeButton->setVisible(false);
    yesButton->setX(frameNode->size().width / 2);
    yesButton->title().setText(EN_OK);
    // createButtons sets the tick only where there is lettering art, but an Ok frame has it in
    // every language.
    yesButton->loadTextures(TICK_BUTTON);
}

void FrameLayer::setMessage(std::string_view message) {
    // A message without a row in LETTERINGS is shown as text even where there is lettering art.
    if (LanguageRow::device().letteringArt && showLettering(message)) {
        return;
    }
    messageText_.setFont(SentenceManager::getInstance()->getFontName());
    messageText_.setText(message);
    Dialog::shrinkToFit(messageText_);
}

bool FrameLayer::showLettering(std::string_view message) {
    bool found = false;
    // The loop goes on after a match: HintOffer has three rows, and all three nodes have to
    // appear.
    for (const Lettering& lettering : LETTERINGS) {
        if (message == sentence(lettering.sentence)) {
            frameNode->child(lettering.node).setVisible(true);
            found = true;
        }
    }
    return found;
}
