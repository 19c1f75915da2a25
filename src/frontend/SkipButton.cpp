#include "frontend/SkipButton.h"

#include "host/NativeLauncher.h"
#include "scene/Dialog.h"

using namespace engine;

void placeSkipButton(Button& button, float drop) {
    Dialog::labelSkipButton(button);
    const auto place = [&button, drop] { button.setY(1385 - NativeLauncher::getFrameOutHeight() - drop); };
    place();
    // A window can be resized.
    button.run(act::forever({act::delay(0.1f), act::call(place)}));
}

void revealSkipButton(Button& button) {
    button.run({act::delay(2), act::fadeIn(1)});
}
