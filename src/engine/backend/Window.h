#pragma once

#include "engine/backend/Handle.h"
#include "engine/backend/PartShown.h"
#include "engine/backend/Redraw.h"
#include "engine/backend/WindowPlace.h"

#include <SDL.h>

#include <map>

namespace engine {

/// A resizable window that shows meshes.
class Window {
public:
    /// Opens at this shape, as large as suits the display, or as it was left if that still fits. Throws an Error when
    /// it cannot.
    Window(const std::string& title, Size shape, const std::string& iconPath, std::optional<WindowPlace> place);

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
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    SDL_Texture* textureOf(const Ref<Pixels>& pixels);
    /// Of the window's size. Null where the renderer cannot draw on a texture.
    SDL_Texture* keptFrame(SDL_Point size);
    void draw(const Mesh& mesh);

    bool isFullscreen() const;

    Video video_;
    /// Its size before it went fullscreen.
    SDL_Point windowed_{};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    /// Where the screen can be given parts of the picture, the renderer keeps the last frame itself; elsewhere it is
    /// kept in a texture, and drawn whole on the screen.
    std::unique_ptr<PartShown> partShown_;
    bool showsParts_ = false;
    SDL_Point shownSize_{};
    Handle<SDL_Texture, SDL_DestroyTexture> kept_;
    Redraw redraw_;
    /// Kept here and not with the pixels, which may outlive the window.
    std::map<std::weak_ptr<Pixels>, Handle<SDL_Texture, SDL_DestroyTexture>, std::owner_less<>> textures_;
};

} // namespace engine
