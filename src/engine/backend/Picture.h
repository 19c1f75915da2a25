#pragma once

#include "engine/DrawList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Rows of 0xAARRGGBB, the top one first. Alpha is not premultiplied.
struct Pixels {
    /// Of a file: a garbled header may claim gigabytes.
    static constexpr unsigned LONGEST_SIDE = 8192;

    int width = 0;
    int height = 0;
    /// The window takes these away when it has uploaded them, and uploads again when there are new ones.
    std::vector<std::uint32_t> data;
    bool opaque = false;
};

/// What every Bitmap of these backends is.
class Picture : public Bitmap {
public:
    /// The copy that is best for being shown this many times smaller than pixels().
    virtual Ref<Pixels> reducedBy(float factor) = 0;
};

/// Null when the file is no picture.
Ref<Picture> loadPicture(const std::string& path);
/// The file at its full size, or null.
Ref<Pixels> loadPixels(const std::string& path);

} // namespace engine
