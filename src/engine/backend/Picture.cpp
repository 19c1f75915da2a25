#include "engine/backend/Picture.h"

#include "engine/Files.h"
#include "engine/backend/Jpeg.h"
#include "engine/backend/Png.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t RGB = 0x00ffffff;
constexpr int SMALLEST_COPY = 8;
/// In pixels: a close-up's picture has one and a half million.
constexpr std::size_t POOLED_FROM = std::size_t{1} << 20;
constexpr std::size_t POOLED_BLOCKS = 1;

struct Block {
    std::uint32_t* pixels;
    std::size_t count;
};

/// Decoders take from it on their threads, and the window gives back on the main one.
struct Pool {
    std::mutex mutex;
    std::vector<Block> blocks;
};

/// Never destroyed, since pictures may still be freed while the program ends.
Pool& pool() {
    static Pool* const kept = new Pool;
    return *kept;
}

/// Gives clear pixels the colour of a neighbour, so that filtering mixes no black into an edge.
void bleedEdges(Pixels& pixels) {
    if (pixels.opaque) {
        return;
    }
    for (int y = 0; y < pixels.height; ++y) {
        const auto rowAt = [&](int row) {
            return &pixels.data[static_cast<std::size_t>(std::clamp(row, 0, pixels.height - 1)) * pixels.width];
        };
        std::uint32_t* row = rowAt(y);
        const std::uint32_t* above = rowAt(y - 1);
        const std::uint32_t* below = rowAt(y + 1);
        for (int x = 0; x < pixels.width; ++x) {
            if (row[x] > RGB) {
                continue;
            }
            // Alpha is the top byte, so the greatest neighbour is the most opaque.
            std::uint32_t best = 0;
            for (const int column : {std::max(x - 1, 0), x, std::min(x + 1, pixels.width - 1)}) {
                best = std::max({best, above[column], row[column], below[column]});
            }
            row[x] = best & RGB;
        }
    }
}

/// The extremes of x, y, their sum and their difference over some pixels.
struct Extent {
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    int leastSum = std::numeric_limits<int>::max();
    int mostSum = std::numeric_limits<int>::min();
    int leastDifference = std::numeric_limits<int>::max();
    int mostDifference = std::numeric_limits<int>::min();

    bool isEmpty() const { return right < left; }

    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        leastSum = std::min(leastSum, x + y);
        mostSum = std::max(mostSum, x + y);
        leastDifference = std::min(leastDifference, x - y);
        mostDifference = std::max(mostDifference, x - y);
    }

    // Field by field: a corner of the other's box would loosen the diagonals to that box.
    void add(const Extent& other) {
        if (other.isEmpty()) {
            return;
        }
        left = std::min(left, other.left);
        right = std::max(right, other.right);
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
        leastSum = std::min(leastSum, other.leastSum);
        mostSum = std::max(mostSum, other.mostSum);
        leastDifference = std::min(leastDifference, other.leastDifference);
        mostDifference = std::max(mostDifference, other.mostDifference);
    }
};

/// The octagon round the pixels, where it leaves out enough to pay for its extra triangles.
std::optional<Outline> octagonRound(const Extent& extent, const Pixels& pixels) {
    if (extent.isEmpty()) {
        return Outline{};
    }
    // Each pixel is a square of one by one. A sample takes from the pixels whose centres lie within one of it, so it
    // reaches half a pixel beyond the square, and as much again, for the rounding of coordinates.
    constexpr float REACH = 1;
    const Outline shape{.left = static_cast<float>(extent.left) - REACH,
                        .top = static_cast<float>(extent.top) - REACH,
                        .right = static_cast<float>(extent.right + 1) + REACH,
                        .bottom = static_cast<float>(extent.bottom + 1) + REACH,
                        .leastSum = static_cast<float>(extent.leastSum) - 2 * REACH,
                        .mostSum = static_cast<float>(extent.mostSum + 2) + 2 * REACH,
                        .leastDifference = static_cast<float>(extent.leastDifference - 1) - 2 * REACH,
                        .mostDifference = static_cast<float>(extent.mostDifference + 1) + 2 * REACH};
    // The octagon's area: the box less its four cut corners.
    const auto corner = [](float cut) { return cut > 0 ? cut * cut / 2 : 0.0f; };
    const float width = shape.right - shape.left;
    const float height = shape.bottom - shape.top;
    const float area = width * height - corner(shape.left + shape.top - shape.leastSum) -
                       corner(shape.right + shape.bottom - shape.mostSum) -
                       corner(shape.right - shape.top - shape.mostDifference) -
                       corner(shape.leastDifference - shape.left + shape.bottom);
    constexpr float WORTH_IT = 0.9f;
    if (area < WORTH_IT * static_cast<float>(pixels.width) * static_cast<float>(pixels.height)) {
        return shape;
    }
    return std::nullopt;
}

/// An octagon round the pixels more opaque than each of OUTLINE_ALPHAS, in one pass.
void outline(Pixels& pixels) {
    if (pixels.opaque || pixels.width <= 0 || pixels.height <= 0) {
        return;
    }
    // Of each alpha, the last of the levels that it lies above.
    static const std::array<std::uint8_t, 256> LEVEL_OF = [] {
        std::array<std::uint8_t, 256> levels{};
        for (std::size_t alpha = 0, level = 0; alpha < levels.size(); ++alpha) {
            while (level + 1 < OUTLINE_ALPHAS.size() && static_cast<int>(alpha) > OUTLINE_ALPHAS[level + 1]) {
                ++level;
            }
            levels[alpha] = static_cast<std::uint8_t>(level);
        }
        return levels;
    }();
    std::array<Extent, OUTLINE_ALPHAS.size()> above;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = &pixels.data[static_cast<std::size_t>(y) * pixels.width];
        for (int x = 0; x < pixels.width; ++x) {
            if (row[x] > RGB) {
                above[LEVEL_OF[row[x] >> 24]].add(x, y);
            }
        }
    }
    // A pixel above a level lies above all those below it.
    for (std::size_t level = above.size() - 1; level > 0; --level) {
        above[level - 1].add(above[level]);
    }
    for (std::size_t level = 0; level < above.size(); ++level) {
        pixels.outlines[level] = octagonRound(above[level], pixels);
    }
}

/// Colours count by their alpha.
std::uint32_t average(const std::array<std::uint32_t, 4>& block) {
    if ((block[0] & block[1] & block[2] & block[3]) >= 0xff000000) {
        std::uint32_t redAndBlue = 0x020002;
        std::uint32_t green = 0x000200;
        for (const auto pixel : block) {
            redAndBlue += pixel & 0xff00ff;
            green += pixel & 0x00ff00;
        }
        return 0xff000000 | (redAndBlue >> 2 & 0xff00ff) | (green >> 2 & 0x00ff00);
    }
    std::uint32_t alpha = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    for (const auto pixel : block) {
        const auto weight = pixel >> 24;
        alpha += weight;
        red += weight * (pixel >> 16 & 0xff);
        green += weight * (pixel >> 8 & 0xff);
        blue += weight * (pixel & 0xff);
    }
    return alpha == 0 ? 0 : (alpha + 2) / 4 << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
}

Ref<Pixels> halve(const Pixels& source) {
    auto half = std::make_shared<Pixels>(Pixels{(source.width + 1) / 2, (source.height + 1) / 2, {}, source.opaque});
    half->data.reserve(static_cast<std::size_t>(half->width) * half->height);
    for (int y = 0; y < source.height; y += 2) {
        const auto* upper = &source.data[static_cast<std::size_t>(y) * source.width];
        const auto* lower = y + 1 < source.height ? upper + source.width : upper;
        for (int x = 0; x < source.width; x += 2) {
            const int next = std::min(x + 1, source.width - 1);
            half->data.push_back(average({upper[x], upper[next], lower[x], lower[next]}));
        }
    }
    return half;
}

class StillPicture : public Picture {
public:
    StillPicture(std::string path, Ref<Pixels> full) : path_(std::move(path)), copies_{std::move(full)} {
        bleedEdges(*copies_.front());
        outline(*copies_.front());
    }

    Size pixels() const override {
        return {static_cast<float>(copies_.front()->width), static_cast<float>(copies_.front()->height)};
    }

    Ref<Pixels> reducedBy(float factor) override {
        // Linear filtering is good down to half the size.
        const auto halvings = static_cast<std::size_t>(std::ilogb(std::max(factor, 1.0f)));
        if (halvings > 0 && !std::exchange(reduced_, true)) {
            reduce();
        }
        return copies_[std::min(halvings, copies_.size() - 1)];
    }

private:
    /// Not in advance: in most windows, most pictures are never shown that small.
    void reduce() {
        Ref<Pixels> copy = copies_.front()->data.empty() ? loadPixels(path_) : copies_.front();
        while (copy && std::min(copy->width, copy->height) >= 2 * SMALLEST_COPY) {
            copy = copies_.emplace_back(halve(*copy));
            bleedEdges(*copy);
            outline(*copy);
        }
    }

    std::string path_;
    /// Each is half the size of the one before.
    std::vector<Ref<Pixels>> copies_;
    bool reduced_ = false;
};

} // namespace

std::uint32_t* PixelAllocator::allocate(std::size_t count) {
    if (count >= POOLED_FROM) {
        Pool& kept = pool();
        const std::scoped_lock lock(kept.mutex);
        if (const auto same = std::ranges::find(kept.blocks, count, &Block::count); same != kept.blocks.end()) {
            std::uint32_t* const pixels = same->pixels;
            kept.blocks.erase(same);
            return pixels;
        }
    }
    return std::allocator<std::uint32_t>().allocate(count);
}

void PixelAllocator::deallocate(std::uint32_t* block, std::size_t count) {
    if (count >= POOLED_FROM) {
        Pool& kept = pool();
        const std::scoped_lock lock(kept.mutex);
        kept.blocks.push_back({block, count});
        if (kept.blocks.size() <= POOLED_BLOCKS) {
            return;
        }
        const Block oldest = kept.blocks.front();
        kept.blocks.erase(kept.blocks.begin());
        block = oldest.pixels;
        count = oldest.count;
    }
    std::allocator<std::uint32_t>().deallocate(block, count);
}

Ref<Pixels> loadPixels(const std::string& path) {
    const std::string bytes = Files::read(path).value_or("");
    return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes) : decodePng(bytes);
}

Ref<Picture> loadPicture(const std::string& path) {
    auto pixels = loadPixels(path);
    return pixels ? std::make_shared<StillPicture>(path, std::move(pixels)) : nullptr;
}

} // namespace engine
