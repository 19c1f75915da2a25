/*
 * Decodes a JPEG from memory into 32-bit pixels, row by row. The library reports errors through
 * callbacks, and a fatal one jumps back into read(), which then returns false. The decoder's
 * destructor frees the library's memory however read() ended.
 */
#include "engine/backend/Jpeg.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine {
namespace {

class Decoder {
public:
    Decoder() {
        jpeg_.err = jpeg_std_error(&errors_);
        // The error callback finds the jump target through this pointer into the object itself,
        // which is why a decoder cannot be copied.
        jpeg_.client_data = &onError_;
        errors_.output_message = [](j_common_ptr) {};
        // The library's own handler would end the whole program, and this one must not return to
        // it.
        errors_.error_exit = [](j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); };
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&jpeg_); }

    /// The library jumps back here on an error, so nothing in this function may need a destructor.
    bool read(std::string_view bytes, Pixels& pixels) {
        // Set before the first call that can fail, as a jump needs a target.
        if (setjmp(onError_) != 0) {
            return false;
        }
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        if (std::max(jpeg_.image_width, jpeg_.image_height) > Pixels::LONGEST_SIDE) {
            return false;
        }
        // Either order puts alpha in the highest byte of a 32-bit number, whichever way the
        // machine stores it.
        jpeg_.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&jpeg_);
        pixels.width = static_cast<int>(jpeg_.output_width);
        pixels.height = static_cast<int>(jpeg_.output_height);
        pixels.data.resize(std::size_t{jpeg_.output_width} * jpeg_.output_height);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            auto* row =
                reinterpret_cast<JSAMPROW>(&pixels.data[std::size_t{jpeg_.output_width} * jpeg_.output_scanline]);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        // Of a file that is cut off, the library makes the rest grey and only warns.
        return errors_.num_warnings == 0;
    }

private:
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
};

} // namespace

Ref<Pixels> decodeJpeg(std::string_view bytes) {
    auto pixels = std::make_shared<Pixels>(Pixels{.opaque = true});
    return Decoder().read(bytes, *pixels) ? pixels : nullptr;
}

} // namespace engine
