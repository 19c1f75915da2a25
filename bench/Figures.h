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
void measureWalkthrough(const Setup& setup);
void measureReplay(const Setup& setup);

} // namespace bench
