#pragma once

#include "engine/backend/CommonBackend.h"
#include "engine/backend/MixerAudio.h"
#include "engine/backend/SilentAudio.h"
#include "engine/backend/WindowPlace.h"
#include "engine/backend/Worker.h"

namespace engine {

class Window;

/// A window, the sound device and the real clock. DesktopLoop plays a game on it.
class DesktopBackend : public CommonBackend {
public:
    struct Options {
        std::string title;
        std::string iconPath;
        /// The window opens at this shape. A wider one has bars at its sides.
        Size shape;
        /// A taller window shows more, up to this height in the units of `shape`.
        float greatestHeight = 0;
        Language language = Language::English;
        /// Keeps the window's size and fullscreen state for the next start; empty keeps nothing.
        std::string placeFile;
    };

    /// Throws an Error when there is no display.
    explicit DesktopBackend(const Options& options);
    ~DesktopBackend() override;

    /// In the units of Options::shape.
    Size viewSize() const override;
    Language language() const override { return options_.language; }
    std::int64_t wallClock() const override;
    void keepScreenOn() override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void setTextInput(std::optional<Rect> box) override;
    bool isTakingText() const override;
    Audio& audio() override;
    void runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) override;
    void stopLongWork() override { downloader_.stop(); }
    void runAsync(std::function<void()> work, std::function<void()> done) override;
    void runAhead(std::function<void()> work) override;
    void poll() override;

    /// Shows the part `visible` of the world, unless that is what the window shows already. Tells whether it drew.
    bool present(DrawList frame, const Rect& visible);
    /// In pixels.
    Size windowSize() const;
    /// The window has lost what it showed.
    void invalidate();
    /// From the pointer's coordinates, by the last frame.
    Vec2 toWorld(Vec2 pointer) const { return toPointer_.inverse().apply(pointer); }
    void setSoundSuspended(bool suspended);
    /// F11 and Alt+Enter.
    void toggleFullscreen();
    /// Hands the address to the desktop's opener, which starts the user's browser, and does not wait for it.
    static void openInBrowser(const std::string& url);
    /// Tells a player who started the game from a menu, and so sees no terminal, why it cannot start. Needs no window,
    /// and does nothing without a display.
    static void showFailure(const std::string& title, const std::string& message);

private:
    struct Shown {
        DrawList frame;
        Rect visible;
        Size window;
        bool operator==(const Shown&) const = default;
    };

    Options options_;
    std::optional<WindowPlace> place_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<MixerAudio> mixer_;
    SilentAudio silence_;
    std::optional<Shown> shown_;
    Transform toPointer_;
    /// Of pictures, since the heap last gave its free pages back.
    std::size_t freedBytes_ = 0;
    Worker loader_;
    Worker downloader_;
};

} // namespace engine
