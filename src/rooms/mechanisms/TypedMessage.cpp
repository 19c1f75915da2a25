/*
 * Types a message piece by piece through a chain of delayed steps. play() schedules popUp(), which
 * leads to speak(), and then showMessage() and typePiece() call each other until a full stop or
 * the last piece. At a full stop the chain halts and a tap on the frame restarts it at speak();
 * after the last piece finish() runs by itself.
 */
#include "rooms/mechanisms/TypedMessage.h"

#include "core/Common.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "rooms/mechanisms/Marks.h"
#include "scene/BaseLayer.h"
#include "scene/Timeline.h"

using namespace engine;

TypedMessage::TypedMessage(Node& view, Sentences words, bool pausesAtQuestions)
    : frame_(view.child<Widget>(marks::MESSAGE_FRAME)), triangle_(view.child(marks::MESSAGE_TRIANGLE)),
      text_(view.child<Text>(marks::MESSAGE_TEXT)), messagePieces_(Ombrik::Common::splitString(sentence(words), "|")),
      pausesAtQuestions_(pausesAtQuestions) {
    text_.setFont(SentenceManager::getInstance()->getFontName());
    // Until the close-up that the call leads to shows the bars again.
    Timeline{Timeline::Step::handDown()}.play(frame_, Block::Bars);
}

void TypedMessage::play(float delay, Callback onEnd) {
    onEnd_ = std::move(onEnd);

    triangle_.setVisible(false);
    // The blinking, 0.4 s a round, runs from the start even while hidden; setVisible() alone
    // decides whether it is seen.
    triangle_.run(act::forever({act::delay(0.2f), act::fadeOut(0), act::delay(0.2f), act::fadeIn(0)}));
    frame_.setTouchEnabled(true);
    BaseLayer::setWidgetEvent(frame_, [this] {
        if (pieceWaiting_) {
            speak();
        }
    });
    frame_.after(delay, [this] { popUp(); });
}

void TypedMessage::popUp() {
    frame_.setVisible(true);
    frame_.setScale(0);
    frame_.setOpacity(0);
    frame_.run(act::easeOut(act::fadeIn(0.2f)));
    frame_.run({act::easeOut(act::scaleTo(0.1f, 1.1f), 3), act::easeOut(act::scaleTo(0.1f, 1), 3)});
    frame_.after(1, [this] { speak(); });
}

void TypedMessage::speak() {
    playEffect(Sounds::PHONE_TALK);
    triangle_.setVisible(false);
    pieceWaiting_ = false;
    showMessage();
}

void TypedMessage::showMessage() {
    text_.after(SentenceManager::getInstance()->typesAtEnglishSpeed() ? 0.05f : 0.1f, [this] { typePiece(); });
}

void TypedMessage::typePiece() {
    // A stop is noticed only when it is a piece of its own. "A|.|B|." gives four pieces: after the
    // first "." the index is 2, so the triangle shows and a tap is awaited; after the last "." it
    // is 4, so the message ends without one.
    const std::string& piece = messagePieces_.at(pieceIndex_++);
    text_.setText(text_.text() + piece);
    const bool fullStop = piece == "." || piece == "。" || (pausesAtQuestions_ && (piece == "?" || piece == "？"));
    if (fullStop) {
        SoundManager::getInstance()->stopEffect(Sounds::PHONE_TALK);
    }

    if (pieceIndex_ == messagePieces_.size()) {
        Timeline{{2, [this] { finish(); }}, Timeline::Step::handDown()}.play(text_, Block::Input);
    } else if (fullStop) {
        triangle_.setVisible(true);
        pieceWaiting_ = true;
    } else {
        showMessage();
    }
}

void TypedMessage::finish() {
    SoundManager::getInstance()->stopEffect(Sounds::PHONE_TALK);
    text_.setVisible(false);
    frame_.setVisible(false);
    swipeHold_.reset();
    onEnd_();
}
