#pragma once

#include "engine/backend/DesktopBackend.h"
#include "replay/Game.h"

namespace bench {

/// The game in a real window, with sound. It draws after every step, and never waits for the clock.
class WindowedGame : public replay::Game {
public:
    explicit WindowedGame(const std::string& dataFolder);

    void step() override;
    /// The milliseconds of each step that changed the picture, drawing included.
    const std::vector<double>& frameTimes() const { return frameTimes_; }
    /// Leaves the game to the desktop's own loop for so many seconds.
    void playInRealTime(float seconds);
    engine::Size windowSize() { return desktop().windowSize(); }

private:
    engine::DesktopBackend& desktop() { return static_cast<engine::DesktopBackend&>(backend()); }

    std::vector<double> frameTimes_;
};

} // namespace bench
