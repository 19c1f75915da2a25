#include "engine/backend/DesktopBackend.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/backend/Window.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <sstream>
#include <thread>

namespace engine {
namespace {

/// In bytes. Pictures leave holes in the heap that the next ones do not quite fill.
constexpr std::size_t FREED_BETWEEN_TRIMS = 16 << 20;

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

/// The largest centred box of this shape. It fills the window where a bar would be only a sliver.
PixelBox fit(Size shape, Size window) {
    const float scale = std::min(window.width / shape.width, window.height / shape.height);
    const int barX = static_cast<int>((window.width - shape.width * scale) / 2);
    const int barY = static_cast<int>((window.height - shape.height * scale) / 2);
    return {barX, barY, whole(window.width) - barX, whole(window.height) - barY};
}

/// Pictures are large, and read on several threads. In one heap, the next picture takes the room of the last; else
/// each thread hoards its own, and fresh pages from the system cost more than decoding does.
void shareOneHeap() {
#ifdef __GLIBC__
    // A close-up's picture is smaller. Walls and tunes are rare, and would only leave holes.
    constexpr int LARGEST_BLOCK = 8 << 20;
    constexpr int KEPT_FREE = 32 << 20;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK);
    ::mallopt(M_TRIM_THRESHOLD, KEPT_FREE);
#endif
}

/// A close-up's pictures are decoded side by side, while the main thread and the drawing keep cores of their own.
/// Counted once: each count reads a file of the system, and the loop asks at every step.
std::size_t decoders() {
    static const std::size_t count = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 3, 6);
    return count;
}

void returnFreePages() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

// Like the saves: a small file of its own, never a link, a pipe or whatever else the folder may hold.
std::optional<WindowPlace> readPlace(const std::string& path) {
    constexpr std::uintmax_t LARGEST = 64;
    bool tooLarge = false;
    std::istringstream text(Files::read(path, LARGEST, tooLarge, false).value_or(""));
    WindowPlace place;
    if (!tooLarge && text >> place.width >> place.height >> place.fullscreen) {
        return place;
    }
    return std::nullopt;
}

void writePlace(const std::string& path, const WindowPlace& place) {
    std::ostringstream text;
    text << place.width << ' ' << place.height << ' ' << place.fullscreen << '\n';
    Files::write(path, text.str());
}

} // namespace

DesktopBackend::DesktopBackend(const Options& options)
    : options_(options), place_(options.placeFile.empty() ? std::nullopt : readPlace(options.placeFile)) {
    shareOneHeap();
    window_ = std::make_unique<Window>(options.title, options.shape, options.iconPath, place_);
    mixer_ = MixerAudio::open();
}

DesktopBackend::~DesktopBackend() {
    if (const WindowPlace place = window_->place(); !options_.placeFile.empty() && place_ != place) {
        writePlace(options_.placeFile, place);
    }
}

Size DesktopBackend::viewSize() const {
    const Size window = window_->pixelSize();
    const float height = std::floor(options_.shape.width * window.height / window.width);
    return {options_.shape.width, std::max(options_.shape.height, std::min(height, options_.greatestHeight))};
}

Size DesktopBackend::windowSize() const {
    return window_->pixelSize();
}

std::int64_t DesktopBackend::wallClock() const {
    return std::time(nullptr);
}

void DesktopBackend::keepScreenOn() {
    SDL_DisableScreenSaver();
}

void DesktopBackend::showMessageBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_->handle()) != 0) {
        logError("Cannot show \"%s\": %s", title.c_str(), SDL_GetError());
    }
}

void DesktopBackend::setTextInput(std::optional<Rect> box) {
    if (!box) {
        SDL_StopTextInput();
        return;
    }
    const Rect place = toPointer_.bounds(*box);
    const SDL_Rect candidates{whole(place.x), whole(place.y), whole(place.width), whole(place.height)};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
}

bool DesktopBackend::isTakingText() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

Audio& DesktopBackend::audio() {
    return mixer_ ? static_cast<Audio&>(*mixer_) : silence_;
}

void DesktopBackend::runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) {
    downloader_.add(std::move(work), std::move(done));
}

void DesktopBackend::runAsync(std::function<void()> work, std::function<void()> done) {
    loader_.add([work = std::move(work)](const std::stop_token&) { work(); }, std::move(done));
}

void DesktopBackend::runAhead(std::function<void()> work) {
    runAsync(std::move(work), [] {});
}

void DesktopBackend::poll() {
    if (mixer_) {
        mixer_->poll();
    }
    // Only now, so that nothing competes with the first frame.
    if (shown_) {
        loader_.start(decoders());
        downloader_.start(4);
    }
    loader_.poll();
    downloader_.poll();
}

bool DesktopBackend::present(DrawList frame, const Rect& visible) {
    // Also while nothing is drawn, or they would still be there when the next screen is read.
    freedBytes_ += window_->freeUnusedTextures();
    if (freedBytes_ > FREED_BETWEEN_TRIMS) {
        freedBytes_ = 0;
        returnFreePages();
    }
    Shown next{std::move(frame), visible, window_->pixelSize()};
    if (shown_ == next) {
        return false;
    }
    const PixelBox viewport = fit(visible.size(), next.window);
    const float perPixel = 1 / window_->density();
    toPointer_ = Transform{.a = perPixel, .d = perPixel} * worldToPixels(visible, viewport);
    window_->show(toMeshes(next.frame, visible, viewport, fonts()));
    shown_ = std::move(next);
    return true;
}

void DesktopBackend::invalidate() {
    shown_.reset();
    window_->forget();
}

void DesktopBackend::setSoundSuspended(bool suspended) {
    if (mixer_) {
        mixer_->setSuspended(suspended);
    }
}

void DesktopBackend::toggleFullscreen() {
    window_->toggleFullscreen();
    invalidate();
}

void DesktopBackend::openInBrowser(const std::string& url) {
    // The desktop's own opener, with the address as its one argument and no shell that could read anything into it.
    // It keeps none of the game's files open, such as the lock on the data folder.
    std::string program = "xdg-open";
    std::string address = url;
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t opener = 0;
    const int failure = ::posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        logError("Cannot open %s: %s", url.c_str(), std::strerror(failure));
        return;
    }
    // It may wait for the browser: the game does not, and leaves no zombie behind.
    std::thread([opener, url] {
        int status = 0;
        if (::waitpid(opener, &status, 0) != opener || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            logError("Cannot open %s: the opener failed", url.c_str());
        }
    }).detach();
}

void DesktopBackend::showFailure(const std::string& title, const std::string& message) {
    // Elsewhere, the drivers that SDL would try print complaints of their own. The box reads no events, so SIGTERM
    // has to end the game itself, as it would any program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if ((SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

} // namespace engine
