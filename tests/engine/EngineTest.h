/*
 * Lets tests drive a real Director without a window, sound or network, one step at a time.
 * EngineTest builds the director on a FakeBackend and a temporary content folder; tests act
 * through step, tap and the director itself, and callbacks from note leave a trace whose order can
 * be compared. Errors that the engine logs are collected too, and a test fails at its end if it
 * has not taken them with expectOneError.
 */
#pragma once

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/Widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

/// Every picture is 150 pixels square, every character as wide and as high as the font size, and there is no "☃".
class FakeBackend : public Backend {
public:
    Size viewSize() const override { return {360, 640}; }
    Language language() const override { return Language::English; }
    std::int64_t wallClock() const override { return 0; }
    void keepScreenOn() override {}
    void showMessageBox(const std::string&, const std::string&) override {}
    void setTextInput(std::optional<Rect> box) override { keyboard = box; }

    Ref<Bitmap> decodeImage(const std::string&) override {
        struct Square : Bitmap {
            Size pixels() const override { return {150, 150}; }
        };
        // Lets a test tell a picture that is read again from one kept in the cache.
        ++decoded;
        return std::make_shared<Square>();
    }
    float textWidth(const std::string&, float size, std::string_view line) override {
        // Counts characters, not bytes: five of them at size 20 are 100 wide, in Latin and
        // Japanese script alike.
        return size * static_cast<float>(splitCharacters(line).size());
    }
    float lineHeight(const std::string&, float size) override { return size; }
    bool hasGlyph(const std::string&, char32_t character) override { return character != U'☃'; }

    Audio& audio() override { throw Error("no sound"); }
    std::unique_ptr<Movie> openMovie(const std::string&) override { return nullptr; }
    std::unique_ptr<ZipReader> openZip(const std::string&) override { return nullptr; }
    HttpResponse fetch(const std::string&, const std::string&, std::uint64_t, const std::stop_token&) override {
        return {};
    }
    // Drops the work and its callback alike, so a test cannot wait for a long task to finish.
    void runLong(std::function<void(const std::stop_token&)>, Callback) override {}
    // The work is done at once on the caller's thread, yet its end is held back until poll, so the
    // caller has returned before it hears of it.
    void runAsync(Callback work, Callback done) override {
        work();
        finished_.push_back(std::move(done));
    }
    void poll() override {
        // The list is taken out first, since a callback may start more work and so add to
        // finished_ during the loop.
        for (const Callback& done : std::exchange(finished_, {})) {
            done();
        }
    }

    std::optional<Rect> keyboard;
    int decoded = 0;

private:
    std::vector<Callback> finished_;
};

using Strings = std::vector<std::string>;

/// A director with an empty running scene, on a content folder of its own.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's in place, so the folder's path is valid from
        // here on.
        ASSERT_TRUE(mkdtemp(folder.data()));
        Files::createFolder(folder + "/res");
        // Empty files will do, because FakeBackend never looks at their bytes.
        for (const char* name : {"a.png", "b.png", "font.ttf"}) {
            put(name, "");
        }
        oldSink = setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) {
                errors.push_back(line);
            }
        });
        game.emplace(fake, Director::Setup{folder, folder, 1});
        files().addSearchPath("res");
        // In a view of 360 x 640 the width sets the scale, 360 / 640 = 0.5625, so about 1138 of
        // the 1385 units of height are in view and about 124 are cut off at the bottom and again
        // at the top.
        game->setDesignResolution({640, 1385}, ResolutionPolicy::NoBorder);
        game->setDefaultFont("font.ttf");
        game->runScene(make<Scene>());
        step();
    }

    void TearDown() override {
        // The director goes while the sink still collects, so errors logged on its way out count
        // as well.
        game.reset();
        setLogSink(oldSink);
        std::filesystem::remove_all(folder);
        EXPECT_EQ(errors, Strings{});
    }

    void put(const std::string& name, std::string_view bytes) { Files::write(folder + "/res/" + name, bytes); }
    Scene& scene() { return *game->runningScene(); }

    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return scene().addChild(make<T>(std::forward<Args>(args)...));
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            game->step();
        }
    }

    // Press and release get a step of their own, so a tap takes two steps; tests that count time
    // rely on this.
    void tap(Vec2 location) {
        game->pointerDown(location);
        step();
        game->pointerUp(location);
        step();
    }

    Callback note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    Strings takeNotes() { return std::exchange(notes, {}); }

    void expectOneError(const std::string& part) {
        // Taken out, so that TearDown finds no error left.
        const Strings logged = std::exchange(errors, {});
        ASSERT_EQ(logged.size(), 1u) << part;
        EXPECT_NE(logged[0].find(part), std::string::npos) << logged[0];
    }

    /// The shapes of one kind in the frame.
    template <class Shape>
    std::vector<Shape> drawn() {
        std::vector<Shape> shapes;
        for (const DrawCommand& command : game->frame()) {
            if (const auto* shape = std::get_if<Shape>(&command.shape)) {
                shapes.push_back(*shape);
            }
        }
        return shapes;
    }

    std::string folder = std::filesystem::temp_directory_path() / "engine-test-XXXXXX";
    Strings notes;
    Strings errors;
    LogSink oldSink;
    FakeBackend fake;
    // Declared after the backend it uses, so it is also destroyed before it.
    std::optional<Director> game;
};

/// Runs a callback when it is destroyed.
template <class Base = Node>
class Mortal : public Base {
public:
    explicit Mortal(Callback lastWords) : lastWords_(std::move(lastWords)) {}
    ~Mortal() override { lastWords_(); }

private:
    Callback lastWords_;
};

} // namespace engine
