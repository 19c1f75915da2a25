/*
 * Holds a picture as a cairo surface and measures, crops, draws and encodes it. In memory the
 * colours are premultiplied by alpha; both encoders first turn them into straight RGBA bytes, and
 * PNG also fills in the colour of transparent pixels at the edges. Copies of a bitmap share one
 * surface, so drawing into one shows in the others, while cropped makes a surface of its own.
 */
#include "baker/Bitmap.h"

#include "baker/Support.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace baker {
namespace {

constexpr int jpegQuality = 90;

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

// RGBA bytes with the alpha divided out, as picture files hold them.
std::vector<uint8_t> straightBytes(const Bitmap& bitmap) {
    const int width = bitmap.width();
    std::vector<uint8_t> bytes(size_t{4} * width * bitmap.height());
    uint8_t* out = bytes.data();
    for (int y = 0; y < bitmap.height(); ++y) {
        const uint32_t* row = bitmap.row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = alphaOf(row[x]);
            // Red, green and blue lie at bits 16, 8 and 0 of the word, so this order writes them
            // as the files expect, with alpha last.
            for (const int shift : {16, 8, 0}) {
                // Adding half the alpha rounds to the nearest value: 64 at alpha 128 gives (16320
                // + 64) / 128 = 128. Alpha 0 must not be divided by, and 255 needs no change.
                const uint32_t value = row[x] >> shift & 255;
                *out++ = alpha == 0 || alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
            }
            *out++ = alpha;
        }
    }
    return bytes;
}

// Gives transparent pixels the colour of the ink beside them; black there would darken edges when scaled.
void bleed(std::vector<uint8_t>& bytes, int width) {
    const ptrdiff_t stride = ptrdiff_t{4} * width;
    for (ptrdiff_t at = 0; at < std::ssize(bytes); at += 4) {
        if (bytes[at + 3] != 0) {
            continue;
        }
        // If several neighbours have ink, the last in this order wins. The alpha stays 0, so a
        // filled pixel is not taken for ink later and the colour spreads by one pixel only.
        for (const ptrdiff_t beside : {at - 4, at + 4, at - stride, at + stride}) {
            if (beside >= 0 && beside < std::ssize(bytes) && bytes[beside + 3] != 0) {
                std::copy_n(&bytes[beside], 3, &bytes[at]);
            }
        }
    }
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through the status of the surface and not through a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot make a picture of " + std::to_string(width) + " by " + std::to_string(height));
    }
}

uint32_t* Bitmap::row(int y) const {
    // The stride is in bytes and may be longer than the pixels of a row, so the offset is added
    // before the cast.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()) +
                                       ptrdiff_t{y} * cairo_image_surface_get_stride(surface()));
}

Box Bitmap::ink() const {
    Box bounds;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        int left = 0;
        int right = width();
        // In premultiplied form a wholly transparent pixel is 0 in all its channels, so the whole
        // word can be compared. In an empty row left meets right, and the row adds nothing.
        while (left < right && pixels[left] == 0) {
            ++left;
        }
        while (left < right && pixels[right - 1] == 0) {
            --right;
        }
        if (left < right) {
            // The right and bottom edges are exclusive: a lone pixel at 3, 5 gives the box from 3,
            // 5 to 4, 6.
            bounds = bounds.joined(Box::between(left, y, right, y + 1));
        }
    }
    return bounds;
}

Bitmap Bitmap::cropped(const Box& pixels) const {
    Bitmap part(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Pen pen = part.pen();
    // The negative offset brings the box's corner to 0, 0. Where the box reaches beyond the
    // picture, the result stays transparent.
    cairo_set_source_surface(pen.get(), surface(), -pixels.x, -pixels.y);
    cairo_paint(pen.get());
    return part;
}

bool Bitmap::opaque() const {
    // One pixel with an alpha below this settles the answer. Those from 180 to 254 count as seams
    // and may make up one per cent: 200 of the 20000 pixels in a picture of 200 by 100.
    constexpr uint32_t faintestSeam = 180;
    const int columns = width();
    int seamPixels = 0;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (alphaOf(pixels[x]) < faintestSeam) {
                return false;
            }
            seamPixels += alphaOf(pixels[x]) < 255 ? 1 : 0;
        }
    }
    return seamPixels <= columns * height() / 100;
}

void Bitmap::drawInto(cairo_t* pen, const Box& box, double alpha) const {
    // A scale of zero would put the pen into an error state, and later drawing with it would fail.
    if (box.empty()) {
        return;
    }
    cairo_save(pen);
    cairo_translate(pen, box.x, box.y);
    cairo_scale(pen, box.width / width(), box.height / height());
    cairo_rectangle(pen, 0, 0, width(), height());
    // Padding repeats the edge pixels without end, so the clip has to stop them at the box.
    // Without padding, a scaled picture would fade out at its borders.
    cairo_clip(pen);
    cairo_set_source_surface(pen, surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(pen, alpha);
    cairo_restore(pen);
}

std::string Bitmap::png() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width()),
                    .height = static_cast<png_uint_32>(height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    auto bytes = straightBytes(*this);
    bleed(bytes, width());
    // An upper bound for the buffer; the writer puts the real length into size, and the string is
    // then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (png_image_write_to_memory(&image, file.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
        throw Error(image.message);
    }
    file.resize(size);
    return file;
}

std::string Bitmap::jpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    // Starting from null lets the library allocate the buffer. It belongs to the caller, so it is
    // freed below once its bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // Takes four bytes for each pixel and ignores the fourth, so alpha is lost.
    encoder.in_color_space = JCS_EXT_RGBX;
    // Depends on the input colour space set above, and would overwrite the quality and sampling
    // set below.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, jpegQuality, TRUE);
    // Chroma subsampling would smear the edges of flat shapes.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    auto bytes = straightBytes(*this);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
        JSAMPROW line = &bytes[size_t{4} * encoder.image_width * encoder.next_scanline];
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return file;
}

} // namespace baker
