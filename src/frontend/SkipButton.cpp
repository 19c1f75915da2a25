/*
 * Labels skip buttons and keeps them in place by an endless action that repeats the placing every
 * 0.1 s. Revealing is a separate action and expects the button to be transparent.
 */
#include "frontend/SkipButton.h"

#include "engine/Utf8.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"

using namespace engine;

void placeSkipButton(Button& button, float drop) {
    Dialog::labelSkipButton(button);
    // With nothing cropped and a drop of 150 the button sits at 1235; with 60 cropped, at 1175.
    const auto place = [&button, drop] { button.setY(1385 - NativeLauncher::getFrameOutHeight() - drop); };
    place();
    // A window can be resized.
    button.run(act::forever({act::delay(0.1f), act::call(place)}));
}

void placeSkipButtonOver(Button& button, const Node& menu) {
    constexpr float PADDING = 8;
    Dialog::labelSkipButton(button);
    Text& title = button.title();
    const float wordWidth = title.textSize().width;
    // The menu is held weakly, so the endless action neither keeps it alive nor reads it once it
    // is gone. Without a parent the button has no space to measure the menu in.
    const auto place = [&button, menu = std::weak_ptr(menu.shared_from_this())] {
        const auto shown = menu.lock();
        if (!shown || !button.parent()) {
            return;
        }
        const Rect box = shown->boundsIn(*button.parent());
        button.setSize({box.width, box.height});
        button.setPosition({box.x + box.width / 2, box.y + box.height / 2});
    };
    place();
    // A word too wide for the narrow button stands on end, a character to a line, as on a hanging sign.
    if (wordWidth > button.size().width - 2 * PADDING) {
        std::string stacked;
        for (const Character& character : splitCharacters(title.text())) {
            stacked += (stacked.empty() ? "" : "\n") + std::string(character.bytes);
        }
        title.setText(stacked);
        // A button 100 high leaves 84 for the text, and the font shrinks by one until the stack
        // fits.
        while (title.textSize().height > button.size().height - 2 * PADDING) {
            title.setFontSize(title.fontSize() - 1);
        }
    }
    // A window can be resized.
    button.run(act::forever({act::delay(0.1f), act::call(place)}));
}

void revealSkipButton(Button& button) {
    button.run({act::delay(2), act::fadeIn(1)});
}
