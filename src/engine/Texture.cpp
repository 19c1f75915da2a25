/*
 * Decodes a picture file on first demand, once for all threads; a failure is logged once, the
 * bitmap then stays null and the size reads as zero.
 */
#include "engine/Texture.h"

#include "engine/Backend.h"
#include "engine/Log.h"

namespace engine {

const Ref<Bitmap>& Texture::bitmap() {
    std::call_once(read_, [this] {
        bitmap_ = decoder_.decodeImage(path_);
        if (!bitmap_) {
            logError("cannot read the picture %s", path_.c_str());
        }
    });
    return bitmap_;
}

Size Texture::size() {
    const Size pixels = bitmap() ? bitmap()->pixels() : Size{};
    return {pixels.width / PIXELS_PER_UNIT, pixels.height / PIXELS_PER_UNIT};
}

} // namespace engine
