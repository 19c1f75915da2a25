#pragma once

#include "engine/InputDispatcher.h"

/// The button that a key stands for, which the key taps as a finger would: Back is the close button of the window on
/// top (a dialog, the menu, the settings, the memo pad, the item or the hint window), or else the footer's back; Left
/// and Right are the turn buttons. Null outside the play scene and its windows.
engine::Widget* keyButton(engine::Key key);
