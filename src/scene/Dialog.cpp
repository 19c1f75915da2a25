/*
 * Shared helpers that fit dialog texts and buttons to the words of the current language.
 */
#include "scene/Dialog.h"

#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "host/NativeLauncher.h"

using namespace engine;

float Dialog::lift() {
    return NativeLauncher::isTablet() ? 0 : 124.5f;
}

void Dialog::shrinkToFit(Text& text) {
    constexpr float SMALLEST = 16;
    // Shrinks by one at a time and gives up at 16, even if the lines still overflow.
    while (text.fontSize() > SMALLEST && text.textSize().height > text.size().height) {
        text.setFontSize(text.fontSize() - 1);
    }
}

void Dialog::setLabel(Node& widget, Sentences type) {
    auto& label = widget.child<Text>("label");
    localize(label, type);
    shrinkToFit(label);
}

void Dialog::labelSkipButton(Button& button) {
    constexpr float MARGIN = 20;
    localize(button.title(), Sentences::Skip);
    const float titleWidth = button.title().textSize().width;
    // A title 60 wide gives a button 90 wide, placed 50 from the right edge of the design.
    button.setSize({titleWidth + 1.5f * MARGIN, button.size().height});
    button.setX(director().designSize().width - titleWidth / 2 - MARGIN);
}

void Dialog::rest(Widget& widget, float seconds) {
    widget.setTouchEnabled(false);
    widget.after(seconds, [&widget] { widget.setTouchEnabled(true); });
}
