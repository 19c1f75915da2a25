#pragma once

#include "engine/backend/Handle.h"
#include "engine/backend/Redraw.h"
#include "engine/backend/SoftLayers.h"
#include "engine/backend/WindowPlace.h"

#include <SDL.h>

#include <memory>

namespace engine {

/// A resizable window that shows meshes.
class Window {
public:
    /// Opens at this shape, as large as suits the display, or as it was left if that still fits. Throws an Error when
    /// it cannot.
    Window(const std::string& title, Size shape, const std::string& iconPath, std::optional<WindowPlace> place);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window_.get(); }
    WindowPlace place() const;
    /// Fills the display that the window is on, or gives the window back its size.
    void toggleFullscreen();
    Size pixelSize() const;
    /// Pixels to one unit of the pointer's coordinates: more than 1 on some high-density displays.
    float density() const;
    /// Draws only where they differ from the last meshes shown.
    void show(std::vector<Mesh> meshes);
    /// What it showed has been lost: the next frame is drawn whole.
    void forget() { redraw_.forget(); }
    /// Tells how many bytes they had.
    std::size_t freeUnusedTextures();

private:
    /// Where the frames are drawn, and how they reach the screen.
    class Screen;
    class DrawnScreen;
    class RendererScreen;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool isFullscreen() const;

    Video video_;
    /// Its size before it went fullscreen.
    SDL_Point windowed_{};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Screen> screen_;
    SoftLayers softLayers_;
    Redraw redraw_;
};

} // namespace engine
