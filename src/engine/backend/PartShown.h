#pragma once

#include "engine/backend/Mesh.h"

#include <SDL.h>

#include <memory>

namespace engine {

/// Puts parts of what the window's renderer has drawn on the screen, and nothing else: what it has drawn stays, so it
/// is the kept frame itself. Only some platforms can, and only with OpenGL.
class PartShown {
public:
    /// Null where the window cannot show a part of its picture.
    static std::unique_ptr<PartShown> open(SDL_Window* window, SDL_Renderer* renderer);

    virtual ~PartShown() = default;
    /// Whether the screen has the window at the size that the renderer draws, as it does unless a desktop without a
    /// window manager left a fullscreen window small.
    virtual bool fits(SDL_Point size) const = 0;
    /// Boxes in pixels of a window so high.
    virtual void show(const std::vector<PixelBox>& boxes, int height) = 0;
};

} // namespace engine
