#include "engine/backend/Surface.h"

#include <algorithm>

namespace engine {

Ref<Pixels> toPixels(Surface surface) {
    if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) {
        return nullptr;
    }
    auto pixels = std::make_shared<Pixels>(Pixels{.width = surface->w, .height = surface->h});
    pixels->data.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels->data.data(), surface->w * 4);
    pixels->opaque = surface->format->Amask == 0 ||
                     std::ranges::all_of(pixels->data, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
    return pixels;
}

Surface asSurface(const Pixels& pixels) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace engine
