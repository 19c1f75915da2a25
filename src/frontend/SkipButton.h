#pragma once

#include "engine/Widget.h"

/// Labels a skip button, and keeps it at the right edge of the screen, `drop` below the upper one.
void placeSkipButton(engine::Button& button, float drop);
/// Labels the tutorial room's skip button, and keeps it in the place of the menu button, which the tutorial hides.
void placeSkipButtonOver(engine::Button& button, const engine::Node& menu);
/// Brings a transparent skip button in, once the player has had a look at what it skips.
void revealSkipButton(engine::Button& button);
