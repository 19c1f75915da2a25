/*
 * Runs one game on the backend it is handed and turns errors in its log into failures. The
 * constructor puts onLog() in place as the log sink; that method merely collects lines, and
 * checkLog() throws for them once a step is over. Time passes through step(), which is virtual, so
 * wait() and waitUntil() also run the checks that a subclass adds. Before launch(), waitUntil()
 * takes no steps and looks once.
 */
#include "replay/Game.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "replay/Script.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace replay {
namespace {

long stepsIn(double seconds) {
    return std::lround(seconds * engine::Director::STEPS_PER_SECOND);
}

} // namespace

Game::Game(const Device& device, std::unique_ptr<engine::CommonBackend> backend)
    : verbose_(device.verbose), listener_(device.listener), backend_(std::move(backend)) {
    previousSink_ = engine::setLogSink([this](auto level, const auto& message) { onLog(level, message); });
    try {
        host_.emplace(*backend_, DesktopHost::Options{device.dataFolder, device.seed});
    } catch (...) {
        // A constructor that throws runs no destructor, so the sink, which holds `this`, has to be
        // taken out here.
        engine::setLogSink(previousSink_);
        throw;
    }
}

Game::~Game() {
    // The host goes while the sink is still in place, so what it logs on its way out reaches a
    // living object.
    host_.reset();
    engine::setLogSink(previousSink_);
}

void Game::launch() {
    launched_ = true;
    application().applicationDidFinishLaunching();
    step();
}

void Game::openSavedGame() {
    for (const auto& folder : Constants::SearchPath::LIST) {
        engine::files().addSearchPath(folder);
    }
    // Its first run writes the default settings, which must not undo those that are given.
    DataManager::getInstance();
}

void Game::setInBackground(bool inBackground) {
    // Asking for the state the game is already in does nothing, so the application hears of a
    // change once.
    if (std::exchange(inBackground_, inBackground) == inBackground) {
        return;
    }
    if (inBackground) {
        application().applicationDidEnterBackground();
        engine::store().flush();
    } else {
        application().applicationWillEnterForeground();
    }
}

void Game::quit() {
    if (launched_) {
        setInBackground(true);
    }
    host_.reset();
    checkLog();
}

void Game::step() {
    engine::director().step();
    blockWatch_.look();
    checkLog();
}

void Game::wait(double seconds) {
    for (auto steps = stepsIn(seconds); steps > 0; --steps) {
        step();
    }
}

void Game::waitUntil(const std::string& expected, const std::function<Finding()>& look, double seconds) {
    // It looks before it steps: with 2 steps to spend it looks three times, and with 0 seconds it
    // judges the present moment.
    for (auto steps = launched_ ? stepsIn(seconds) : 0;; --steps) {
        const auto finding = look();
        if (finding.holds) {
            return;
        }
        if (steps == 0) {
            throw Failure("expected " + expected + ", found " + finding.found);
        }
        step();
    }
}

void Game::checkLog() const {
    // Errors stay in the list, so one that is not allowed fails later checks too, and a text
    // allowed afterwards also covers errors logged before it.
    for (const auto& error : errors_) {
        if (std::ranges::none_of(allowed_, [&](const auto& text) { return error.find(text) != std::string::npos; })) {
            throw Failure("expected no error in the log, found \"" + error + '"');
        }
    }
}

engine::HeadlessBackend& Game::headless() {
    if (auto* backend = dynamic_cast<engine::HeadlessBackend*>(backend_.get())) {
        return *backend;
    }
    throw Failure("expected a game without a window");
}

bool Game::hasLogged(std::string_view text) const {
    return std::ranges::any_of(latestLines_,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Game::onLog(engine::LogLevel level, const std::string& message) {
    if (listener_) {
        listener_(level, message);
    }
    if (verbose_) {
        std::fprintf(stderr, "    %s\n", message.c_str());
    }
    // A drag logs at every step: only the latest lines are kept.
    constexpr std::size_t KEPT_LINES = 256;
    latestLines_.push_back(message);
    if (latestLines_.size() > KEPT_LINES) {
        latestLines_.pop_front();
    }
    // An error repeated at every step is kept once, which keeps checkLog() quick.
    if (level == engine::LogLevel::Error && std::ranges::find(errors_, message) == errors_.end()) {
        errors_.push_back(message);
    }
}

} // namespace replay
