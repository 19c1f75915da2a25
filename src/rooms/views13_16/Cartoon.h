#pragma once

#include "engine/Node.h"

#include <functional>

/// The evening television's cartoon: the bedside tablet's buttons in the tablet's order, one a second, then the dark
/// screen, in rounds of eight seconds. The room, the TV board and the television each draw it with pictures of their
/// own, "tv1" to "tv3" for the buttons, but by one clock: whichever shows it, at one moment all show one picture.
namespace cartoon {

inline constexpr float ROUND = 8;
/// A picture for each of the tablet's buttons.
inline constexpr int PICTURES = 3;

/// Draws a button's picture, or the dark screen for 0.
using Draw = std::function<void(int button)>;

/// Draws what the cartoon shows now, and each second from then on, for as long as `clock` is there; `clock` runs an
/// action while it plays. The clock starts with the first round that any screen plays.
void play(engine::Node& clock, Draw draw);

} // namespace cartoon
