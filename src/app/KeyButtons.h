#pragma once

#include "engine/InputDispatcher.h"

/// The button that a key stands for, which the key taps as a finger would: Back is the close button of the window on
/// top (the follow popup, the menu, the settings, the memo pad, the item or the hint window), or a question's No, or
/// else the footer's back; Enter is a question's Yes (or a notice's OK); Left and Right are the turn buttons. Null
/// where there is none.
engine::Widget* keyButton(engine::Key key);
