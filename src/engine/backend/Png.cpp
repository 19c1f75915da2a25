/*
 * Converts PNG bytes to Pixels, and Pixels to a PNG file, through libpng's simplified interface,
 * with one pixel layout for both directions.
 */
#include "engine/backend/Png.h"

#include "engine/backend/Handle.h"

#include <png.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Named by byte order in memory: a little-endian machine needs blue first for a pixel to read as
// 0xAARRGGBB.
constexpr png_uint_32 FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

} // namespace

Ref<Pixels> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> reading(&png);
    // This reads only the header, so an oversized picture is refused before its pixels are
    // allocated.
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0 ||
        std::max(png.width, png.height) > Pixels::LONGEST_SIDE) {
        return nullptr;
    }
    png.format = FORMAT;
    auto pixels = std::make_shared<Pixels>(Pixels{static_cast<int>(png.width), static_cast<int>(png.height)});
    pixels->data.resize(std::size_t{png.width} * png.height);
    if (png_image_finish_read(&png, nullptr, pixels->data.data(), 0, nullptr) == 0) {
        return nullptr;
    }
    // A single pixel of alpha 254 makes this false, and bleedEdges and outline then do their work.
    pixels->opaque = std::ranges::all_of(pixels->data, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
    return pixels;
}

bool savePng(const Pixels& pixels, const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = FORMAT};
    // The second 0 is the row stride: rows lie packed, without gaps.
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data.data(), 0, nullptr) != 0;
}

} // namespace engine
