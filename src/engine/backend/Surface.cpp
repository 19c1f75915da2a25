#include "engine/backend/Surface.h"

#include <algorithm>

namespace engine {

Ref<Pixels> toPixels(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) {
        return nullptr;
    }
    auto pixels = std::make_shared<Pixels>(Pixels{.width = surface->w, .height = surface->h});
    pixels->data.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    const auto* row = static_cast<const std::uint32_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch / 4) {
        pixels->data.insert(pixels->data.end(), row, row + surface->w);
    }
    pixels->opaque = std::ranges::all_of(pixels->data, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
    return pixels;
}

Surface asSurface(const Pixels& pixels) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace engine
