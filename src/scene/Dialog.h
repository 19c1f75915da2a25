#pragma once

#include "core/Sentences.h"
#include "engine/Widget.h"

/// What the dialogs have in common.
namespace Dialog {

inline constexpr engine::Opacity VEIL_OPACITY = 204;

/// How far a dialog lies above its place in the layout: a tablet has less room overhead.
float lift();

/// Makes the font smaller until the lines fit the text's box.
void shrinkToFit(engine::Text& text);
/// Writes the sentence into the widget's "label".
void setLabel(engine::Node& widget, Sentences type);
/// Writes "Skip" on the button, fits it to the word and sets it against the right edge.
void labelSkipButton(engine::Button& button);
/// The widget takes no touch for that long.
void rest(engine::Widget& widget, float seconds);

} // namespace Dialog
