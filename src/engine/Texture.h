#pragma once

#include "engine/DrawList.h"

#include <mutex>

namespace engine {

class Backend;

class Texture {
public:
    static constexpr float PIXELS_PER_UNIT = 1.5f;

    Texture(Backend& decoder, std::string path) : decoder_(decoder), path_(std::move(path)) {}

    /// Reads the file if need be, or waits for the thread that is reading it. Null when it is no picture.
    const Ref<Bitmap>& bitmap();
    /// In design units. Reads the file if need be.
    Size size();

private:
    Backend& decoder_;
    std::string path_;
    std::once_flag read_;
    Ref<Bitmap> bitmap_;
};

} // namespace engine
