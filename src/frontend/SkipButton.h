#pragma once

#include "engine/Widget.h"

/// Labels a skip button, and keeps it at the right edge of the screen, `drop` below the upper one.
void placeSkipButton(engine::Button& button, float drop);
/// Brings a transparent skip button in, once the player has had a look at what it skips.
void revealSkipButton(engine::Button& button);
