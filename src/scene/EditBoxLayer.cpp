/*
 * Lays a text of its own over an edit box and, at each update, shows that copy while the box is
 * idle and the box's own label while it is edited.
 */
#include "scene/EditBoxLayer.h"

#include "core/Constants.h"
#include "core/SentenceManager.h"

using namespace engine;

namespace {
constexpr float FONT_SIZE = 28;
}

EditBoxLayer::EditBoxLayer(const Rect& rect)
    : EditBox(rect.size(), Constants::ImageFileName::CLEAR),
      textLabel(&addChild(make<Text>("", "mplus-1c-regular.ttf", FONT_SIZE))) {
    setPosition(rect.origin());
    setMaxLength(8);
    setInputMode(InputMode::EmailAddress);
    label().setTextColor(BLACK);
    label().setFont(SentenceManager::getInstance()->getFontName());
    label().setFontSize(FONT_SIZE);

    textLabel->setTextColor(BLACK);
    // Anchored at the middle of its left edge, the text starts at x 10 and grows to the right.
    textLabel->setAnchor({0, 0.5f});
    textLabel->setPosition({10, 25});
    // The copy is filled and the two labels are switched only in update().
    scheduleUpdate();
}

Ref<EditBoxLayer> EditBoxLayer::create(const Rect& rect) {
    return make<EditBoxLayer>(rect);
}

void EditBoxLayer::update(float /*seconds*/) {
    textLabel->setText(text());
    // One of the two at a time, or the text would show double.
    label().setOpacity(isEditing() ? 255 : 0);
    textLabel->setOpacity(isEditing() ? 0 : 255);
}
