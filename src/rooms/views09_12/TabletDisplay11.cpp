/*
 * Takes number codes in native edit boxes laid over buttons, and on the right ones uses up the
 * credit card and cuts to the fireplace. The two vectors run in parallel: entry i of each belongs
 * to code i. The delegate methods copy typed text to the buttons and offer the confirm button when
 * all boxes are full; check() then either starts action() or empties the boxes.
 */
#include "rooms/views09_12/TabletDisplay11.h"

#include "host/NativeLauncher.h"
#include "rooms/views09_12/FireplaceBlackView10.h"
#include "scene/EditBoxLayer.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr std::size_t CODE_LENGTH = 4;
constexpr float BOX_WIDTH = 80;
constexpr float BOX_HEIGHT = 100;
constexpr float FONT_SIZE = 20;
constexpr int BUTTON_Z = 100;
constexpr int DONE_Z = 101;
constexpr float BLOCK_TIME = 13;

std::string codeText(int code) {
    // Codes are stored as numbers, so leading zeros must be put back: 42 becomes "0042". The min
    // keeps the unsigned subtraction from wrapping if a code is longer than four digits.
    std::string text = std::to_string(code);
    return std::string(CODE_LENGTH - std::min(CODE_LENGTH, text.size()), '0') + text;
}
} // namespace

void TabletDisplay11::build() {
    // A screen that has taken the codes offers nothing more to type.
    if (!done(Conditions::MorningTabletUnlocked)) {
        for (int number = 1; number <= std::ssize(CODES); ++number) {
            auto& digit = node<Button>(numbered("touch_", number));
            // Each box is placed at its button's position, and the button goes on showing the
            // digits between edits.
            EditBoxLayer& box =
                front().addChild(EditBoxLayer::create({digit.position().x, digit.position().y, BOX_WIDTH, BOX_HEIGHT}));
            box.setName(numbered("box_", number));
            box.setDelegate(this);
            box.setInputMode(EditBox::InputMode::Numeric);
            box.setMaxLength(static_cast<int>(CODE_LENGTH));
            box.label().setFontSize(FONT_SIZE);
            box.label().setAlignment(Align::Center, Align::Center);
            box.textLabel->setFontSize(FONT_SIZE);
            box.textLabel->setVisible(false);
            // Both vectors grow together here and only here; once the tablet is unlocked they stay
            // empty, which the loops over them allow.
            boxes_.push_back(&box);
            digits_.push_back(&digit);
        }
    }
    onTap("button", [this] { check(); });
    node("button").setLocalZ(BUTTON_Z);
    // One above the button, so that the finished screen is drawn over it.
    node("complate").setLocalZ(DONE_Z);
}

void TabletDisplay11::loadLayer() {
    const bool unlocked = done(Conditions::MorningTabletUnlocked);
    showIf("complate", unlocked);
    if (unlocked) {
        hide("button");
    }
}

void TabletDisplay11::editBoxEditingDidBegin(EditBox& box) {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        boxes_[index]->textLabel->setVisible(false);
        if (box.text() == digits_[index]->title().text()) {
            digits_[index]->setVisible(false);
        }
    }
}

void TabletDisplay11::editBoxTextChanged(EditBox& /*box*/) {
    // Runs at every change, so deleting a single digit takes the button away again.
    showIf("button", isFull() && !done(Conditions::MorningTabletUnlocked));
}

void TabletDisplay11::editBoxEditingDidEnd(EditBox& /*box*/) {
    showDigits();
}

void TabletDisplay11::editBoxReturn(EditBox& /*box*/) {
    NativeLauncher::hideNavigationBar();
    showDigits();
}

void TabletDisplay11::showDigits() {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        // Copies every box, not just the edited one, so the buttons also catch up with boxes that
        // check() has emptied.
        digits_[index]->title().setText(boxes_[index]->text());
        boxes_[index]->textLabel->setVisible(false);
        digits_[index]->setVisible(true);
    }
}

bool TabletDisplay11::isFull() const {
    // all_of is true for an empty range, so without the first test a screen with no boxes would
    // count as full.
    return !boxes_.empty() &&
           std::ranges::all_of(boxes_, [](const EditBoxLayer* box) { return box->text().size() == CODE_LENGTH; });
}

bool TabletDisplay11::isAnswerSet() const {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        // Compares text, not numbers, so a code of 42 is matched only by "0042".
        if (boxes_[index]->text() != codeText(CODES.at(index))) {
            return false;
        }
    }
    return isFull();
}

// The refused digits stay on the buttons until the next edit ends.
void TabletDisplay11::check() {
    if (done(Conditions::MorningTabletUnlocked)) {
        return;
    }
    // Right codes without the card are refused just like wrong ones.
    if (isAnswerSet() && got(Items::CreditCard)) {
        action();
        return;
    }
    // The button returns through editBoxTextChanged() when every box has been filled again.
    hide("button");
    for (EditBoxLayer* box : boxes_) {
        box->setText("");
        box->textLabel->setText("");
    }
}

// Once taken, the codes cannot be entered again: the button goes and the boxes no longer open.
void TabletDisplay11::action() {
    play(Block::OwnCutScene, {{0, Sounds::BTN_PUSH},
                              {1,
                               [this] {
                                   // Saved before the cut to the fireplace at 3.4 seconds, so the
                                   // tablet already counts as unlocked when that view opens.
                                   complete(Conditions::MorningTabletUnlocked);
                                   consume(Items::CreditCard);
                               }},
                              {2, [this] { reveal("complate"); }},
                              {3.4f, [this] { cutIn<FireplaceBlackView10>(); }},
                              // Until the fireplace below has shown the teapot and left.
                              Step::hold(0, BLOCK_TIME)});
    // The condition is not set until a second later, so check() could not yet stop a second press;
    // hiding the button does.
    hide("button");
    for (EditBoxLayer* box : boxes_) {
        box->setTouchEnabled(false);
    }
}
