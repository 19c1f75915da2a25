#pragma once

#include <string>

/// Each measures one thing and prints its rows. It needs a process of its own, since a game is launched only once.
namespace bench {

struct Setup {
    /// Where the game and the replay tool are.
    std::string programs;
    std::string walkthrough;
    /// Empty, and on a real disk.
    std::string dataFolder;
};

void measureStart(const Setup& setup);
void measureCloseUps(const Setup& setup);
void measureStillScreen(const Setup& setup);
/// In the default window, and in one that fills the display.
void measureTitle(const Setup& setup);
void measureFullscreenTitle(const Setup& setup);
/// Close-ups of the evening chapter that move forever.
void measureSteamingPot(const Setup& setup);
void measureTurningFan(const Setup& setup);

/// The most processor use, in % of one core, of a screen that animates for ever.
constexpr double TITLE_USE = 20;
constexpr double ROOM_USE = 10;
void measureWalkthrough(const Setup& setup);
void measureReplay(const Setup& setup);

} // namespace bench
