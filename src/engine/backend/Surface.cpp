/*
 * Carries pictures between SDL's surfaces and the engine's pixels, which are 32-bit ARGB in rows
 * without gaps: toPixels() converts into new memory, while asSurface() wraps what is there.
 */
#include "engine/backend/Surface.h"

namespace engine {

Ref<Pixels> toPixels(Surface surface) {
    if (!surface) {
        return nullptr;
    }
    auto pixels = std::make_shared<Pixels>(Pixels{.width = surface->w, .height = surface->h});
    pixels->data.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels->data.data(), surface->w * 4);
    return pixels;
}

Surface asSurface(const Pixels& pixels) {
    // SDL takes only a pointer it may write through, so drawing on this surface would change the
    // const pixels.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace engine
