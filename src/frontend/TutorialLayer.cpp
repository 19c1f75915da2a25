/*
 * Builds the three guide pages and records the tutorial as done at once, so that skipping counts
 * the same as reading to the end.
 */
#include "frontend/TutorialLayer.h"

#include "core/Constants.h"
#include "core/Progress.h"
#include "frontend/SkipButton.h"

namespace Name = Constants::TutorialLayer;

TutorialLayer::TutorialLayer() : GuideLayer(Name::NAME, {Name::SWIPE, Name::MEMO, Name::HINT}, Sentences::GuideSwipe) {
    complete(Conditions::TutorialDone);
    auto& skip = root().child<engine::Button>("skip");
    placeSkipButton(skip, 100);
    revealSkipButton(skip);
    setWidgetEvent(skip, [this] { leave(); });
}
