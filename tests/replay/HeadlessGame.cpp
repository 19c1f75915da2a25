#include "replay/HeadlessGame.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "replay/Script.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace replay {
namespace {

engine::Size viewOf(const Device& device) {
    const auto full = DesktopHost::FULL_VIEW;
    return device.tablet ? DesktopHost::TABLET_VIEW : engine::Size{full.width, full.height - 2 * device.frameOut};
}

long stepsIn(double seconds) {
    return std::lround(seconds * engine::Director::STEPS_PER_SECOND);
}

} // namespace

HeadlessGame::HeadlessGame(const Device& device)
    : verbose_(device.verbose), backend_(viewOf(device), device.language) {
    previousSink_ = engine::setLogSink([this](auto level, const auto& message) { onLog(level, message); });
    try {
        host_.emplace(backend_, DesktopHost::Options{device.dataFolder, device.seed, device.tablet});
    } catch (...) {
        engine::setLogSink(previousSink_);
        throw;
    }
}

HeadlessGame::~HeadlessGame() {
    host_.reset();
    engine::setLogSink(previousSink_);
}

void HeadlessGame::launch() {
    launched_ = true;
    host_->application().applicationDidFinishLaunching();
    step();
}

void HeadlessGame::openSavedGame() {
    for (const auto& folder : Constants::SearchPath::LIST) {
        engine::files().addSearchPath(folder);
    }
    // Its first run writes the default settings, which must not undo those that are given.
    DataManager::getInstance();
}

void HeadlessGame::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) {
        return;
    }
    if (inBackground) {
        host_->application().applicationDidEnterBackground();
        engine::store().flush();
    } else {
        host_->application().applicationWillEnterForeground();
    }
}

void HeadlessGame::quit() {
    if (launched_) {
        setInBackground(true);
    }
    host_.reset();
    checkLog();
}

void HeadlessGame::step() {
    engine::director().step();
    checkLog();
}

void HeadlessGame::wait(double seconds) {
    for (auto steps = stepsIn(seconds); steps > 0; --steps) {
        step();
    }
}

void HeadlessGame::waitUntil(const std::string& expected, const std::function<Finding()>& look, double seconds) {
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

void HeadlessGame::checkLog() const {
    for (const auto& error : errors_) {
        if (std::ranges::none_of(allowed_, [&](const auto& text) { return error.find(text) != std::string::npos; })) {
            throw Failure("expected no error in the log, found \"" + error + '"');
        }
    }
}

void HeadlessGame::onLog(engine::LogLevel level, const std::string& message) {
    if (verbose_) {
        std::fprintf(stderr, "    %s\n", message.c_str());
    }
    if (level == engine::LogLevel::Error && std::ranges::find(errors_, message) == errors_.end()) {
        errors_.push_back(message);
    }
}

} // namespace replay
