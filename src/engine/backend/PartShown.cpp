#include "engine/backend/PartShown.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
/// What a software renderer offers on X: a copy of a part of the back buffer to the window, which keeps the back buffer
/// as it is. A swap would cost a copy of the whole window, and leave the back buffer undefined.
class CopiedToX : public PartShown {
public:
    using Copy = void (*)(Display*, ::Window, int, int, int, int);

    CopiedToX(Display* display, ::Window window, Copy copy) : display_(display), window_(window), copy_(copy) {}

    bool fits(SDL_Point size) const override {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        return XGetGeometry(display_, window_, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
               static_cast<int>(width) == size.x && static_cast<int>(height) == size.y;
    }

    void show(const std::vector<PixelBox>& boxes, int height) override {
        // From the lower left corner. Each copy ends what was drawn before it.
        for (const PixelBox& box : boxes) {
            copy_(display_, window_, box.left, height - box.bottom, box.width(), box.height());
        }
    }

private:
    Display* display_;
    ::Window window_;
    Copy copy_;
};
#endif

} // namespace

std::unique_ptr<PartShown> PartShown::open([[maybe_unused]] SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
        return nullptr;
    }
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    using Query = const char* (*)(Display*, int);
    const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopiedToX::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* display = system.info.x11.display;
    // Any name gives a function, so the extension has to be listed.
    const char* extensions = query && copy ? query(display, DefaultScreen(display)) : nullptr;
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) {
        return nullptr;
    }
    return std::make_unique<CopiedToX>(display, system.info.x11.window, copy);
#else
    return nullptr;
#endif
}

} // namespace engine
