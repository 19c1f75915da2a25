/*
 * Builds a headless game around each test and takes it down again. The constructor makes the
 * folder, then redirects the log, then starts the game, so errors during the start are recorded
 * too. Time passes only when a helper steps the director.
 */
#include "support/GameTest.h"

#include "core/Constants.h"
#include "core/DownloadManager.h"
#include "core/SentenceManager.h"
#include "host/Host.h"
#include "host/Settings.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

GameTest::GameTest() : folder_((fs::temp_directory_path() / "tressolin-test-XXXXXX").string()) {
    // mkdtemp writes the final name over the X's in place; the slash is added afterwards because
    // savedPath simply joins the strings.
    if (!mkdtemp(folder_.data())) {
        throw engine::Error("Cannot create " + folder_);
    }
    folder_ += '/';
    earlierSink_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        log_ += line + '\n';
        if (level == engine::LogLevel::Error) {
            errors.push_back(line);
        }
    });
    restart();
}

GameTest::~GameTest() {
    // The game stops while the sink still works. The sink holds this object, so the earlier one
    // must be back before the members go.
    stop();
    host::forgetMethods();
    host::settings() = {};
    engine::setLogSink(earlierSink_);
    fs::remove_all(folder_);
}

void GameTest::stop() {
    // The director was built on the backend and has to go first. Resetting an empty optional does
    // nothing, so the first start may come through here as well.
    director_.reset();
    destroySingletons();
    backend_.reset();
}

// The folder, the log and the list of errors survive a restart.
void GameTest::restart(engine::Language language) {
    stop();
    backend_.emplace(engine::Size{640, 1385}, language);
    director_.emplace(*backend_, engine::Director::Setup{.contentRoot = CONTENT_DIR, .writableFolder = folder_});
    director_->setDesignResolution({640, 1385}, engine::ResolutionPolicy::NoBorder);
    director_->setLayoutVariant("phone");
    for (const std::string& folder : Constants::SearchPath::LIST) {
        engine::files().addSearchPath(folder);
    }
    director_->setDefaultFont(Fonts::DEFAULT);
}

void GameTest::unpackArchives() {
    while (DownloadManager::getInstance()->isBusy()) {
        director_->step();
    }
}

void GameTest::wait(float seconds) {
    // Rounds to the nearest step, so a float product just below a whole number does not lose one.
    for (long step = std::lround(seconds * engine::Director::STEPS_PER_SECOND); step > 0; --step) {
        director_->step();
    }
}

void GameTest::tap(engine::Vec2 location) {
    director_->pointerDown(location);
    director_->step();
    director_->pointerUp(location);
    director_->step();
}

bool GameTest::logged(std::string_view text) const {
    return log_.find(text) != std::string::npos;
}

std::string GameTest::savedFile(const std::string& name) const {
    return engine::Files::read(savedPath(name)).value_or("");
}

void GameTest::putSavedFile(const std::string& name, std::string_view bytes) const {
    const fs::path path = savedPath(name);
    fs::create_directories(path.parent_path());
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine::Files::write(path, bytes));
}

std::string GameTest::shippedFile(std::string_view name) {
    return engine::Files::read(engine::files().find(name).value()).value();
}
