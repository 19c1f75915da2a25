/*
 * Runs the replay's game in a desktop window, either step by step with each step timed, or in the
 * desktop's real-time loop, which bypasses step() and so adds no frame times.
 */
#include "bench/WindowedGame.h"

#include "bench/Measuring.h"
#include "engine/backend/DesktopLoop.h"

namespace bench {

WindowedGame::WindowedGame(const std::string& dataFolder)
    : Game({.dataFolder = dataFolder}, std::make_unique<engine::DesktopBackend>(
                                           DesktopHost::windowOptions(false, engine::Language::English, dataFolder))) {}

void WindowedGame::step() {
    const Stopwatch watch;
    Game::step();
    if (desktop().present(engine::director().frame(), engine::director().visibleRect())) {
        frameTimes_.push_back(watch.milliseconds());
    }
}

void WindowedGame::playInRealTime(float seconds) {
    // The end is set on the director's clock, not on the wall's.
    const double end = engine::director().seconds() + seconds;
    engine::runDesktopLoop(desktop(), engine::director(), application(),
                           [end] { return engine::director().seconds() >= end; });
}

} // namespace bench
