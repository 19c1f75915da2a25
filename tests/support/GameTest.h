#pragma once

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

/// Runs the engine without a window, on the baked content and a fresh writable folder. It starts in English, with
/// no scene, no host methods and no archive unpacked.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Ends the game without a save and starts it again on the same writable folder.
    void restart(engine::Language language = engine::Language::English);
    /// Unpacks the archives that the device needs.
    void unpackArchives();
    void wait(float seconds);
    /// At a point of the world.
    void tap(engine::Vec2 location);

    engine::HeadlessBackend& backend() { return *backend_; }
    /// Whether a line of the log holds this text.
    bool logged(std::string_view text) const;

    // Files of the writable folder.
    std::string savedPath(const std::string& name) const { return folder_ + name; }
    /// Empty when there is none.
    std::string savedFile(const std::string& name) const;
    void putSavedFile(const std::string& name, std::string_view bytes) const;

    /// The bytes of a file on the search paths.
    static std::string shippedFile(std::string_view name);

    /// The errors that were logged.
    std::vector<std::string> errors;

private:
    void stop();

    std::string folder_;
    std::string log_;
    engine::LogSink earlierSink_;
    std::optional<engine::HeadlessBackend> backend_;
    std::optional<engine::Director> director_;
};
