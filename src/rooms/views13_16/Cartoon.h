#pragma once

#include "engine/Node.h"

#include <functional>

/// The evening television's cartoon: the bedside tablet's buttons in the tablet's order, one a second, then the dark
/// screen, in rounds of eight seconds. The room, the TV board and the television each draw it with pictures of their
/// own.
namespace cartoon {

inline constexpr float ROUND = 8;

/// Draws a button's picture, or the dark screen for 0.
using Draw = std::function<void(int button)>;

/// Plays rounds for as long as `clock` is there; `clock` runs an action while a round is under way. `start` comes at
/// the beginning of each round.
void play(engine::Node& clock, Draw draw, engine::Callback start = {});

} // namespace cartoon
