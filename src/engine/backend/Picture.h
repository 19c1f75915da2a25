#pragma once

#include "engine/DrawList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Room for pixels, not cleared first, since every decoder writes each of them at once. The last large block is kept
/// for the next picture: a close-up's largest pictures are of one size, and fresh pages from the system cost more than
/// decoding does.
struct PixelAllocator {
    using value_type = std::uint32_t;
    template <typename U>
    struct rebind {
        using other = PixelAllocator;
    };

    static std::uint32_t* allocate(std::size_t count);
    static void deallocate(std::uint32_t* block, std::size_t count);

    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            ::new (static_cast<void*>(place)) U;
        } else {
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
        }
    }

    friend bool operator==(PixelAllocator /*left*/, PixelAllocator /*right*/) { return true; }
};

using PixelData = std::vector<std::uint32_t, PixelAllocator>;

/// Eight edges round the part of a picture that filtering can take any colour from, in pixels from its upper left
/// corner: outside them it samples nothing but clear pixels. Of x, y, their sum and their difference.
struct Outline {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float leastSum = 0;
    float mostSum = 0;
    float leastDifference = 0;
    float mostDifference = 0;
};

/// The alphas below which a picture's outlines leave pixels out. A picture drawn at an opacity leaves a pixel as it was
/// where the product of its alpha and that opacity is below half a level, so the fainter it is drawn, the tighter
/// the outline that it may be cut to.
inline constexpr std::size_t OUTLINE_ALPHAS_COUNT = 8;
inline constexpr std::array<int, OUTLINE_ALPHAS_COUNT> OUTLINE_ALPHAS{0, 1, 3, 7, 15, 31, 63, 127};

/// Rows of 0xAARRGGBB, the top one first. Alpha is not premultiplied.
struct Pixels {
    /// Of a file: a garbled header may claim gigabytes.
    static constexpr unsigned LONGEST_SIDE = 8192;

    int width = 0;
    int height = 0;
    /// A window that draws with a renderer takes these away when it has uploaded them, and uploads again when there
    /// are new ones; one that draws them itself reads them where they are.
    PixelData data;
    bool opaque = false;
    /// Where it has margins that are worth not drawing: round the pixels more opaque than each of OUTLINE_ALPHAS.
    std::array<std::optional<Outline>, OUTLINE_ALPHAS_COUNT> outlines;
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
