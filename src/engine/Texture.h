#pragma once

#include "engine/DrawList.h"

namespace engine {

class Texture {
public:
    static constexpr float PIXELS_PER_UNIT = 1.5f;

    explicit Texture(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool isLoaded() const { return bitmap_.has_value(); }
    /// Reads the file if need be. Null when it is no picture.
    const Ref<Bitmap>& bitmap();
    /// Takes what was read from the file.
    void setBitmap(Ref<Bitmap> bitmap);
    /// In design units. Reads the file if need be.
    Size size();

private:
    std::string path_;
    std::optional<Ref<Bitmap>> bitmap_;
};

} // namespace engine
