#pragma once

#include <deque>

#include "app/DesktopHost.h"
#include "engine/Log.h"
#include "engine/backend/HeadlessBackend.h"
#include "replay/BlockWatch.h"

namespace replay {

struct Device {
    engine::Language language = engine::Language::English;
    bool tablet = false;
    float frameOut = 124.5f;
    std::string dataFolder;
    std::uint32_t seed = 0;
    bool verbose = false;
    /// Reads no more of a picture than its size, which is many times faster. Nothing can be drawn then.
    bool blind = false;
    /// Where above 0, after every step that changes the picture, draws it at this scale whole and over the last one,
    /// and fails unless both are the same to the pixel.
    float redrawScale = 0;
    /// With redrawScale, checks only this share of the changing frames, in runs of them, so that several processes
    /// can check one long replay together: part `redrawPart` of `redrawParts`.
    int redrawPart = 0;
    int redrawParts = 1;
    /// Hears each line of the log, in the game's own process.
    engine::LogSink listener;
};

/// Whether something holds, and what was found, in words for a failure.
struct Finding {
    bool holds = false;
    std::string found;
};

/// The real game on the real content, step by step. The game keeps statics, so a process launches it only once.
class Game {
public:
    static constexpr int PATIENCE_SECONDS = 60;

    Game(const Device& device, std::unique_ptr<engine::CommonBackend> backend);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game();

    void launch();
    bool isLaunched() const { return launched_; }
    /// Lets the saved tables and settings be read and changed in place of a launch.
    void openSavedGame();
    void setInBackground(bool inBackground);
    /// Ends the game as closing its window does.
    void quit();

    /// Throws a Failure once the game has logged an error.
    virtual void step();
    void wait(double seconds);
    /// Throws a Failure that tells what was `expected` and what was found when it takes too long.
    void waitUntil(const std::string& expected, const std::function<Finding()>& look,
                   double seconds = PATIENCE_SECONDS);

    /// Errors that contain the text no longer fail.
    void allowError(std::string text) { allowed_.push_back(std::move(text)); }
    void checkLog() const;
    /// Whether one of the latest lines of the log contains the text.
    bool hasLogged(std::string_view text) const;

    engine::CommonBackend& backend() { return *backend_; }
    /// For what was heard, and for pictures. Throws a Failure when the game runs in a window.
    engine::HeadlessBackend& headless();

protected:
    engine::Application& application() { return host_->application(); }

private:
    void onLog(engine::LogLevel level, const std::string& message);

    bool verbose_;
    engine::LogSink listener_;
    bool launched_ = false;
    bool inBackground_ = false;
    std::vector<std::string> allowed_;
    std::vector<std::string> errors_;
    std::deque<std::string> latestLines_;
    engine::LogSink previousSink_;
    std::unique_ptr<engine::CommonBackend> backend_;
    std::optional<DesktopHost> host_;
    BlockWatch blockWatch_;
};

} // namespace replay
