#include "engine/Texture.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

const Ref<Bitmap>& Texture::bitmap() {
    if (!bitmap_) {
        setBitmap(backend().decodeImage(path_));
    }
    return *bitmap_;
}

void Texture::setBitmap(Ref<Bitmap> bitmap) {
    if (!bitmap) {
        logError("cannot read the picture %s", path_.c_str());
    }
    bitmap_ = std::move(bitmap);
}

Size Texture::size() {
    const Size pixels = bitmap() ? bitmap()->pixels() : Size{};
    return {pixels.width / PIXELS_PER_UNIT, pixels.height / PIXELS_PER_UNIT};
}

} // namespace engine
