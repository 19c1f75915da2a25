#include "engine/backend/Rasteriser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

namespace engine {
namespace {

constexpr std::uint32_t OPAQUE = 0xff000000;

/// Texel coordinates in fixed point, with 0 at the centre of the first texel. Fine enough that two triangles of one
/// picture find the same texel for a pixel, whichever holds it, and coarse enough for 8192 texels.
constexpr int FRACTION_BITS = 32;
constexpr double ONE = 1LL << FRACTION_BITS;
/// The shares of neighbouring texels are rounded to 256ths, so that a coordinate that lies on one comes out alike
/// from two triangles whose planes differ in their last bits.
constexpr std::int64_t HALF_SHARE = std::int64_t{1} << (FRACTION_BITS - 9);

std::uint32_t shareAt(std::int64_t coordinate) {
    return static_cast<std::uint32_t>(coordinate >> (FRACTION_BITS - 8) & 0xff);
}

/// Filtered as a graphics card does, with the edge texels going on beyond the edges: down each column first, so
/// that a row of pixels within one row of texels can filter each column once.
struct Texels {
    const std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;

    /// Rounded to its share, within the texture.
    std::int64_t across(std::int64_t x) const {
        return std::clamp<std::int64_t>(x, 0, static_cast<std::int64_t>(width - 1) << FRACTION_BITS) + HALF_SHARE;
    }
    std::int64_t down(std::int64_t y) const {
        return std::clamp<std::int64_t>(y, 0, static_cast<std::int64_t>(height - 1) << FRACTION_BITS) + HALF_SHARE;
    }
    const std::uint32_t* row(std::int64_t y) const {
        return data + static_cast<std::ptrdiff_t>(y >> FRACTION_BITS) * width;
    }
    /// At the last row or column the share of the next is nothing, and there is none to read.
    std::ptrdiff_t below(std::int64_t y) const { return (y >> FRACTION_BITS) + 1 < height ? width : 0; }
    int nextColumn(int left) const { return left + 1 < width ? left + 1 : left; }
};

/// What a mesh lays on each pixel.
struct Paint {
    Texels texels;
    std::uint32_t color = 0xffffff;
    std::uint32_t opacity = 255;
};

/// Where a row of the triangle reaches the texture, and how far each pixel moves it.
struct Along {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
};

enum class Tint { None, Colored };

/// A piece of a span: the four texels round each pixel, the shares in each of a pixel's four bytes, and the pixels
/// under them. The filtering and blending then run over plain arrays, four pixels at a time in vector instructions.
constexpr int CHUNK = 64;
struct Chunk {
    using Pixels = std::array<std::uint32_t, CHUNK>;
    alignas(32) Pixels upperLeft;
    alignas(32) Pixels upperRight;
    alignas(32) Pixels lowerLeft;
    alignas(32) Pixels lowerRight;
    alignas(32) Pixels across;
    alignas(32) Pixels down;
    alignas(32) Pixels color;
    alignas(32) Pixels alpha;
    alignas(32) Pixels below;
    /// Those that a row of pixels reaches, filtered downward; as many as two texels a pixel need, and one more.
    alignas(32) std::array<std::uint32_t, 2 * CHUNK + 4> columns;
};

/// A pixel's share in each of its four bytes.
constexpr std::uint32_t SPREAD = 0x01010101;

/// Sixteen channels, four pixels', with room for the products of two.
using Wide = std::uint16_t __attribute__((vector_size(32)));
using Narrow = std::uint8_t __attribute__((vector_size(16)));
constexpr int LANES = 4;

/// Four pixels from here on, or fewer.
Wide widen(const std::uint32_t* pixels, int count = LANES) {
    Narrow channels{};
    std::memcpy(&channels, pixels, count * sizeof *pixels);
    return __builtin_convertvector(channels, Wide);
}

/// Four from there on: a chunk's arrays have room for them beyond its end.
Wide widen(const Chunk::Pixels& pixels, int at) {
    return widen(&pixels[at]);
}

void narrow(Wide channels, std::uint32_t* pixels, int count = LANES) {
    const auto narrowed = __builtin_convertvector(channels, Narrow);
    std::memcpy(pixels, &narrowed, count * sizeof *pixels);
}

void narrow(Wide channels, Chunk::Pixels& pixels, int at) {
    narrow(channels, &pixels[at]);
}

/// Divided by 255 and rounded, from up to 255 * 255.
template <class Channels>
Channels div255(Channels channels) {
    channels += 0x80;
    return (channels + (channels >> 8)) >> 8;
}

Wide mixed(Wide from, Wide to, Wide share) {
    return (from * (256 - share) + to * share) >> 8;
}

/// Down each column first, then across: a row of pixels within one row of texels can filter its columns once, and
/// comes out as it would pixel by pixel.
void filter(Chunk& chunk, int count) {
    for (int i = 0; i < count; i += LANES) {
        const Wide down = widen(chunk.down, i);
        narrow(mixed(mixed(widen(chunk.upperLeft, i), widen(chunk.lowerLeft, i), down),
                     mixed(widen(chunk.upperRight, i), widen(chunk.lowerRight, i), down), widen(chunk.across, i)),
               chunk.color, i);
    }
}

/// Across only, between columns filtered already.
void filterAcross(Chunk& chunk, int count) {
    for (int i = 0; i < count; i += LANES) {
        narrow(mixed(widen(chunk.upperLeft, i), widen(chunk.upperRight, i), widen(chunk.across, i)), chunk.color, i);
    }
}

template <Mesh::Blend BLEND, Tint TINT>
void shade(std::uint32_t* pixels, Chunk& chunk, int count, const Paint& paint) {
    if constexpr (BLEND == Mesh::Blend::Copy) {
        std::copy_n(chunk.color.begin(), count, pixels);
        return;
    }
    // Alpha is not tinted.
    Wide tint{};
    for (int i = 0; i < 4 * LANES; i += 4) {
        tint[i] = static_cast<std::uint16_t>(paint.color & 0xff);
        tint[i + 1] = static_cast<std::uint16_t>(paint.color >> 8 & 0xff);
        tint[i + 2] = static_cast<std::uint16_t>(paint.color >> 16 & 0xff);
        tint[i + 3] = 255;
    }
    const auto colorAt = [&](int i) {
        if constexpr (TINT == Tint::Colored) {
            return div255(widen(chunk.color, i) * tint);
        } else {
            return widen(chunk.color, i);
        }
    };
    if constexpr (BLEND == Mesh::Blend::Layer) {
        // Its colours are already times its alpha, which never falls below them: a pixel keeps what the layer leaves
        // of it, and takes the layer's colours. Where it is clear, the pixels stay as they are.
        std::uint32_t any = 0;
        for (int i = 0; i < count; ++i) {
            any |= chunk.color[i];
            chunk.alpha[i] = div255((chunk.color[i] >> 24) * paint.opacity) * SPREAD;
        }
        if (any == 0) {
            return;
        }
        const Wide opacity = Wide{} + static_cast<std::uint16_t>(paint.opacity);
        std::copy_n(pixels, count, chunk.below.begin());
        for (int i = 0; i < count; i += LANES) {
            const Wide color = paint.opacity == 255 ? colorAt(i) : div255(colorAt(i) * opacity);
            narrow(color + div255(widen(chunk.below, i) * (255 - widen(chunk.alpha, i))), chunk.below, i);
        }
        for (int i = 0; i < count; ++i) {
            pixels[i] = OPAQUE | chunk.below[i];
        }
        return;
    }
    if constexpr (BLEND == Mesh::Blend::Replace) {
        // Only opaque pictures at their full opacity replace what lies under them.
        if constexpr (TINT == Tint::Colored) {
            for (int i = 0; i < count; i += LANES) {
                narrow(colorAt(i), chunk.color, i);
            }
        }
        for (int i = 0; i < count; ++i) {
            pixels[i] = OPAQUE | chunk.color[i];
        }
        return;
    }
    std::uint32_t any = 0;
    for (int i = 0; i < count; ++i) {
        chunk.alpha[i] = div255((chunk.color[i] >> 24) * paint.opacity) * SPREAD;
        any |= chunk.alpha[i];
    }
    // Where nothing shows, as in the clear corners of a puff, the pixels stay as they are.
    if (any == 0) {
        return;
    }
    std::copy_n(pixels, count, chunk.below.begin());
    // Over a clear layer, alpha is laid on as a colour would be: a + A (1 - a) covers what lies under the layer.
    Wide layerAlpha{};
    for (int i = 3; i < 4 * LANES; i += 4) {
        layerAlpha[i] = 255;
    }
    for (int i = 0; i < count; i += LANES) {
        const Wide alpha = widen(chunk.alpha, i);
        const Wide below = widen(chunk.below, i);
        if constexpr (BLEND == Mesh::Blend::Add) {
            const Wide sum = below + div255(colorAt(i) * alpha);
            narrow(sum > 255 ? 255 : sum, chunk.below, i);
        } else if constexpr (BLEND == Mesh::Blend::IntoLayer) {
            narrow(div255((colorAt(i) | layerAlpha) * alpha + below * (255 - alpha)), chunk.below, i);
        } else {
            narrow(div255(colorAt(i) * alpha + below * (255 - alpha)), chunk.below, i);
        }
    }
    if constexpr (BLEND == Mesh::Blend::IntoLayer) {
        std::copy_n(chunk.below.begin(), count, pixels);
        return;
    }
    for (int i = 0; i < count; ++i) {
        pixels[i] = OPAQUE | chunk.below[i];
    }
}

/// Whether coordinates from `from` to `to` stay within `texels` of a side, where none has to be held at an edge and
/// the next texel is always there.
bool staysWithin(std::int64_t from, std::int64_t to, int texels) {
    return std::min(from, to) >= 0 && ((std::max(from, to) + HALF_SHARE) >> FRACTION_BITS) + 1 < texels;
}

/// A picture shown at twice its size, as a layer is: each texel reaches two pixels, each of them by the same share
/// at every texel.
constexpr std::int64_t HALF_A_TEXEL = std::int64_t{1} << (FRACTION_BITS - 1);

/// Across the columns, for pixels half a texel apart, starting at `x`: as pixel by pixel, four of them at once.
void filterDoubled(Chunk& chunk, int count, const std::uint32_t* column, std::int64_t x) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const auto left = static_cast<int>(x >> FRACTION_BITS);
    const auto nextLeft = static_cast<int>((x + HALF_A_TEXEL) >> FRACTION_BITS);
    Wide across{};
    for (int i = 0; i < 4 * LANES; ++i) {
        across[i] = static_cast<std::uint16_t>(shareAt(i / 4 % 2 == 0 ? x : x + HALF_A_TEXEL));
    }
    const std::uint32_t* from = column + left;
    for (int i = 0; i < count; i += LANES, from += 2) {
        Four texels;
        std::memcpy(&texels, from, sizeof texels);
        Four upperLeft;
        Four upperRight;
        if (nextLeft == left) {
            upperLeft = __builtin_shufflevector(texels, texels, 0, 0, 1, 1);
            upperRight = __builtin_shufflevector(texels, texels, 1, 1, 2, 2);
        } else {
            upperLeft = __builtin_shufflevector(texels, texels, 0, 1, 1, 2);
            upperRight = __builtin_shufflevector(texels, texels, 1, 2, 2, 3);
        }
        narrow(mixed(__builtin_convertvector(std::bit_cast<Narrow>(upperLeft), Wide),
                     __builtin_convertvector(std::bit_cast<Narrow>(upperRight), Wide), across),
               chunk.color, i);
    }
}

enum class Filled { Not, Fill, Filtered };

/// Fills a chunk along one row of texels, from the columns it reaches filtered downward once each, or filters it
/// from them; not where it reaches too many of them.
Filled fillAlongRow(Chunk& chunk, int count, const Texels& texels, Along along) {
    const std::int64_t first = texels.across(along.x) >> FRACTION_BITS;
    const std::int64_t last = texels.across(along.x + along.stepX * (count - 1)) >> FRACTION_BITS;
    const auto leftmost = static_cast<int>(std::min(first, last));
    const int end = texels.nextColumn(static_cast<int>(std::max(first, last))) + 1;
    if (end - leftmost > static_cast<int>(chunk.columns.size()) - 1) {
        return Filled::Not;
    }
    const std::int64_t y = texels.down(along.y);
    const std::uint32_t* upper = texels.row(y) + leftmost;
    const std::uint32_t* lower = upper + texels.below(y);
    const Wide down = Wide{} + static_cast<std::uint16_t>(shareAt(y));
    // The last texel of the last row is the last of the picture, and nothing beyond it can be read.
    const int columns = end - leftmost;
    int i = 0;
    for (; i + LANES <= columns; i += LANES) {
        narrow(mixed(widen(upper + i), widen(lower + i), down), &chunk.columns[i]);
    }
    if (const int rest = columns - i; rest > 0) {
        narrow(mixed(widen(upper + i, rest), widen(lower + i, rest), down), &chunk.columns[i], rest);
    }
    if (staysWithin(along.x, along.x + along.stepX * (count - 1), texels.width)) {
        const std::uint32_t* column = chunk.columns.data() - leftmost;
        if (along.stepX == HALF_A_TEXEL) {
            filterDoubled(chunk, count, column, along.x + HALF_SHARE);
            return Filled::Filtered;
        }
        for (int i = 0; i < count; ++i, along.x += along.stepX) {
            const std::int64_t x = along.x + HALF_SHARE;
            const auto left = static_cast<int>(x >> FRACTION_BITS);
            chunk.upperLeft[i] = column[left];
            chunk.upperRight[i] = column[left + 1];
            chunk.across[i] = shareAt(x) * SPREAD;
        }
        return Filled::Fill;
    }
    for (int i = 0; i < count; ++i, along.x += along.stepX) {
        const std::int64_t x = texels.across(along.x);
        const auto left = static_cast<int>(x >> FRACTION_BITS);
        chunk.upperLeft[i] = chunk.columns[left - leftmost];
        chunk.upperRight[i] = chunk.columns[texels.nextColumn(left) - leftmost];
        chunk.across[i] = shareAt(x) * SPREAD;
    }
    return Filled::Fill;
}

/// Fills a chunk that stays within the picture all along, where no texel has to be held at its edges; false where
/// it reaches them.
bool fillWithin(Chunk& chunk, int count, const Texels& texels, Along along) {
    if (!staysWithin(along.x, along.x + along.stepX * (count - 1), texels.width) ||
        !staysWithin(along.y, along.y + along.stepY * (count - 1), texels.height)) {
        return false;
    }
    for (int i = 0; i < count; ++i, along.x += along.stepX, along.y += along.stepY) {
        const std::int64_t x = along.x + HALF_SHARE;
        const std::int64_t y = along.y + HALF_SHARE;
        const std::uint32_t* upper = texels.row(y) + (x >> FRACTION_BITS);
        chunk.upperLeft[i] = upper[0];
        chunk.upperRight[i] = upper[1];
        chunk.lowerLeft[i] = upper[texels.width];
        chunk.lowerRight[i] = upper[texels.width + 1];
        chunk.across[i] = shareAt(x) * SPREAD;
        chunk.down[i] = shareAt(y) * SPREAD;
    }
    return true;
}

/// Fills any chunk, holding each coordinate within the picture.
void fillAtEdges(Chunk& chunk, int count, const Texels& texels, Along along) {
    for (int i = 0; i < count; ++i, along.x += along.stepX, along.y += along.stepY) {
        const std::int64_t x = texels.across(along.x);
        const std::int64_t y = texels.down(along.y);
        const std::uint32_t* upper = texels.row(y);
        const std::uint32_t* lower = upper + texels.below(y);
        const auto left = static_cast<int>(x >> FRACTION_BITS);
        const int right = texels.nextColumn(left);
        chunk.upperLeft[i] = upper[left];
        chunk.upperRight[i] = upper[right];
        chunk.lowerLeft[i] = lower[left];
        chunk.lowerRight[i] = lower[right];
        chunk.across[i] = shareAt(x) * SPREAD;
        chunk.down[i] = shareAt(y) * SPREAD;
    }
}

/// The first of the texels that a span takes one for each pixel, as a picture drawn at its own size on whole pixels
/// does; null where it has to filter them.
const std::uint32_t* copiedTexels(int count, const Texels& texels, const Along& along) {
    const std::int64_t first = along.x + HALF_SHARE;
    const std::int64_t last = first + along.stepX * (count - 1);
    const std::int64_t y = along.y + HALF_SHARE;
    // A share of nothing takes the texel as it is, whichever its neighbour.
    if (along.stepY != 0 || first < 0 || y < 0 || shareAt(first) != 0 || shareAt(last) != 0 || shareAt(y) != 0 ||
        (last >> FRACTION_BITS) - (first >> FRACTION_BITS) != count - 1 || (last >> FRACTION_BITS) >= texels.width ||
        (y >> FRACTION_BITS) >= texels.height) {
        return nullptr;
    }
    return texels.row(y) + (first >> FRACTION_BITS);
}

template <Mesh::Blend BLEND, Tint TINT>
void textureSpan(std::uint32_t* pixel, int count, const Paint& paint, Along along) {
    const Texels& texels = paint.texels;
    Chunk chunk;
    if (const std::uint32_t* copied = copiedTexels(count, texels, along)) {
        if constexpr (BLEND == Mesh::Blend::Replace && TINT == Tint::None) {
            // As a wall is drawn from its copy under moving steam: straight from texel to pixel.
            for (int i = 0; i < count; ++i) {
                pixel[i] = OPAQUE | copied[i];
            }
            return;
        }
        for (int done = 0; done < count; done += CHUNK) {
            const int size = std::min(CHUNK, count - done);
            std::copy_n(copied + done, size, chunk.color.begin());
            shade<BLEND, TINT>(pixel + done, chunk, size, paint);
        }
        return;
    }
    for (int done = 0; done < count; done += CHUNK) {
        const int size = std::min(CHUNK, count - done);
        if (const Filled filled = along.stepY == 0 ? fillAlongRow(chunk, size, texels, along) : Filled::Not;
            filled != Filled::Not) {
            along.x += along.stepX * size;
            if (filled == Filled::Fill) {
                filterAcross(chunk, size);
            }
        } else if (fillWithin(chunk, size, texels, along)) {
            along.x += along.stepX * size;
            along.y += along.stepY * size;
            filter(chunk, size);
        } else {
            fillAtEdges(chunk, size, texels, along);
            along.x += along.stepX * size;
            along.y += along.stepY * size;
            filter(chunk, size);
        }
        shade<BLEND, TINT>(pixel + done, chunk, size, paint);
    }
}

template <Mesh::Blend BLEND>
void colorSpan(std::uint32_t* pixel, int count, const Paint& paint, Along /*along*/) {
    Chunk chunk;
    for (int done = 0; done < count; done += CHUNK) {
        const int size = std::min(CHUNK, count - done);
        std::fill_n(chunk.color.begin(), size, 0xffffffff);
        shade<BLEND, Tint::Colored>(pixel + done, chunk, size, paint);
    }
}

using Span = void (*)(std::uint32_t*, int, const Paint&, Along);

template <Mesh::Blend BLEND>
Span spanFor(const Mesh& mesh) {
    if (!mesh.texture) {
        return colorSpan<BLEND>;
    }
    return (mesh.color.r & mesh.color.g & mesh.color.b) == 255 ? textureSpan<BLEND, Tint::None>
                                                               : textureSpan<BLEND, Tint::Colored>;
}

Span spanFor(const Mesh& mesh) {
    switch (mesh.blend) {
    case Mesh::Blend::Replace:
        return spanFor<Mesh::Blend::Replace>(mesh);
    case Mesh::Blend::Add:
        return spanFor<Mesh::Blend::Add>(mesh);
    case Mesh::Blend::Copy:
        return mesh.texture ? textureSpan<Mesh::Blend::Copy, Tint::None> : colorSpan<Mesh::Blend::Copy>;
    case Mesh::Blend::IntoLayer:
        return spanFor<Mesh::Blend::IntoLayer>(mesh);
    case Mesh::Blend::Layer:
        return spanFor<Mesh::Blend::Layer>(mesh);
    case Mesh::Blend::Over:
        break;
    }
    return spanFor<Mesh::Blend::Over>(mesh);
}

/// In whole subpixels, so that triangles that share an edge neither overlap nor leave a gap.
struct Point {
    static constexpr std::int64_t UNIT = 256;
    /// Far enough beyond any window, and near enough that products of two stay exact.
    static constexpr float FARTHEST = 1e6f;

    static Point of(Vec2 position) {
        const auto subpixels = [](float at) { return std::llround(std::clamp(at, -FARTHEST, FARTHEST) * UNIT); };
        return {subpixels(position.x), subpixels(position.y)};
    }

    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Which side of an edge the centre of pixel (x, y) lies on: `atOrigin + alongX * x + alongY * y`, inside from
/// `least` up.
struct Edge {
    Edge() = default;
    Edge(Point from, Point to) {
        const std::int64_t dx = to.x - from.x;
        const std::int64_t dy = to.y - from.y;
        atOrigin = dx * (Point::UNIT / 2 - from.y) - dy * (Point::UNIT / 2 - from.x);
        alongX = -dy * Point::UNIT;
        alongY = dx * Point::UNIT;
        // A point on the edge belongs to only one of the two triangles that meet there.
        least = (dy != 0 ? dy < 0 : dx > 0) ? 0 : 1;
    }

    std::int64_t atOrigin = 0;
    std::int64_t alongX = 0;
    std::int64_t alongY = 0;
    std::int64_t least = 0;
};

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

/// Where an edge crosses each row in turn, stepped from row to row without a division.
class Crossing {
public:
    Crossing() = default;
    Crossing(const Edge& edge, int row) : sign_(edge.alongX > 0 ? 1 : edge.alongX < 0 ? -1 : 0) {
        // The pixels inside are those where this reaches 0.
        const std::int64_t reach = edge.atOrigin - edge.least + edge.alongY * row;
        if (sign_ == 0) {
            whole_ = reach;
            step_ = edge.alongY;
            return;
        }
        divisor_ = std::abs(edge.alongX);
        whole_ = floorDiv(reach, divisor_);
        rest_ = reach - whole_ * divisor_;
        step_ = floorDiv(edge.alongY, divisor_);
        stepRest_ = edge.alongY - step_ * divisor_;
    }

    /// To the pixels of this row that lie on the inner side.
    void limit(std::int64_t& from, std::int64_t& to) const {
        if (sign_ > 0) {
            from = std::max(from, -whole_);
        } else if (sign_ < 0) {
            to = std::min(to, whole_ + 1);
        } else if (whole_ < 0) {
            to = from;
        }
    }

    void next() {
        whole_ += step_;
        rest_ += stepRest_;
        if (sign_ != 0 && rest_ >= divisor_) {
            rest_ -= divisor_;
            ++whole_;
        }
    }

private:
    int sign_ = 0;
    /// Of the edge's side over the divisor, rounded down, and what is left over; for a level edge, the side itself.
    std::int64_t whole_ = 0;
    std::int64_t rest_ = 0;
    std::int64_t divisor_ = 0;
    std::int64_t step_ = 0;
    std::int64_t stepRest_ = 0;
};

/// A convex polygon, its edges running round it the way that leaves the inside on their inner side, and its
/// texture's coordinates as a plane over the pixels.
struct Shape {
    /// An octagon cut by a rectangle has at most twelve.
    static constexpr std::size_t MOST_EDGES = 12;

    std::array<Edge, MOST_EDGES> edges;
    std::size_t edgeCount = 0;
    PixelBox reach;
    Along atOrigin;
    std::int64_t downX = 0;
    std::int64_t downY = 0;
};

/// Twice the area of the triangle, positive where its corners run round it the way that edges expect.
std::int64_t doubleArea(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The texture's coordinates, from the exact sides at the canvas's corner of a triangle that lies in the shape's
/// plane, so that a pixel comes out the same however the shape is clipped.
void setPlane(Shape& shape, const Pixels& texture, std::array<Mesh::Vertex, 3> corners) {
    std::array<Point, 3> points{Point::of(corners[0].position), Point::of(corners[1].position),
                                Point::of(corners[2].position)};
    std::int64_t area = doubleArea(points[0], points[1], points[2]);
    if (area < 0) {
        std::swap(corners[1], corners[2]);
        std::swap(points[1], points[2]);
        area = -area;
    }
    const std::array<Edge, 3> opposite{Edge(points[1], points[2]), Edge(points[2], points[0]),
                                       Edge(points[0], points[1])};
    const double perArea = 1.0 / static_cast<double>(area);
    std::array<double, 6> plane{};
    for (std::size_t i = 0; i < opposite.size(); ++i) {
        const auto side = static_cast<double>(opposite[i].atOrigin);
        const Vec2 uv = corners[i].uv;
        plane[0] += uv.x * side;
        plane[1] += uv.y * side;
        plane[2] += uv.x * static_cast<double>(opposite[i].alongX);
        plane[3] += uv.y * static_cast<double>(opposite[i].alongX);
        plane[4] += uv.x * static_cast<double>(opposite[i].alongY);
        plane[5] += uv.y * static_cast<double>(opposite[i].alongY);
    }
    const double width = perArea * texture.width;
    const double height = perArea * texture.height;
    // Bounds that only a sliver of a triangle could reach, and that keep every sum along the rows in range.
    const auto fixed = [](double texels, double bound) {
        return std::llround(std::clamp(texels, -bound, bound) * ONE);
    };
    constexpr double FARTHEST_TEXEL = 1 << 28;
    constexpr double LONGEST_STEP = 1 << 14;
    shape.atOrigin = {fixed(plane[0] * width - 0.5, FARTHEST_TEXEL), fixed(plane[1] * height - 0.5, FARTHEST_TEXEL),
                      fixed(plane[2] * width, LONGEST_STEP), fixed(plane[3] * height, LONGEST_STEP)};
    shape.downX = fixed(plane[4] * width, LONGEST_STEP);
    shape.downY = fixed(plane[5] * height, LONGEST_STEP);
}

/// Of corners that run round a convex polygon, either way; false where it has no area.
bool setEdges(Shape& shape, std::span<const Point> corners) {
    std::int64_t area = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        area += doubleArea(corners[0], corners[i], corners[i + 1]);
    }
    if (area == 0) {
        return false;
    }
    shape.edgeCount = 0;
    Point low = corners[0];
    Point high = low;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Point from = corners[i];
        Point to = corners[(i + 1) % corners.size()];
        if (area < 0) {
            std::swap(from, to);
        }
        if (from.x != to.x || from.y != to.y) {
            shape.edges[shape.edgeCount++] = Edge(from, to);
        }
        low = {std::min(low.x, from.x), std::min(low.y, from.y)};
        high = {std::max(high.x, from.x), std::max(high.y, from.y)};
    }
    const auto whole = [](std::int64_t subpixels) { return static_cast<int>(floorDiv(subpixels, Point::UNIT)); };
    shape.reach = {whole(low.x), whole(low.y), whole(high.x) + 1, whole(high.y) + 1};
    return true;
}

/// Where the triangles fan out from their first corner over a convex polygon, as pictures and their cut outlines
/// do, that polygon: a row of it is then one span and not a span for each triangle.
std::optional<Shape> fannedShape(const Mesh& mesh) {
    const auto& vertices = mesh.vertices;
    const std::size_t triangles = vertices.size() / 3;
    if (triangles == 0 || vertices.size() % 3 != 0 || triangles + 2 > Shape::MOST_EDGES) {
        return std::nullopt;
    }
    std::array<Point, Shape::MOST_EDGES> corners{Point::of(vertices[0].position), Point::of(vertices[1].position)};
    std::size_t widest = 0;
    std::int64_t widestArea = 0;
    for (std::size_t i = 0; i < triangles; ++i) {
        if (vertices[3 * i] != vertices[0] || (i > 0 && vertices[3 * i + 1] != vertices[3 * i - 1])) {
            return std::nullopt;
        }
        corners[i + 2] = Point::of(vertices[3 * i + 2].position);
        const std::int64_t area = doubleArea(corners[0], corners[i + 1], corners[i + 2]);
        if ((area < 0) != (widestArea < 0) && area != 0 && widestArea != 0) {
            return std::nullopt;
        }
        if (std::abs(area) > std::abs(widestArea)) {
            widest = i;
            widestArea = area;
        }
    }
    const std::span<const Point> polygon(corners.data(), triangles + 2);
    // Convex: each triangle turns the same way about the first corner, and so does the edge at every corner.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const std::int64_t turn =
            doubleArea(polygon[i], polygon[(i + 1) % polygon.size()], polygon[(i + 2) % polygon.size()]);
        if (turn != 0 && (turn < 0) != (widestArea < 0)) {
            return std::nullopt;
        }
    }
    Shape shape;
    if (!setEdges(shape, polygon)) {
        return std::nullopt;
    }
    if (mesh.texture) {
        setPlane(shape, *mesh.texture, {vertices[3 * widest], vertices[3 * widest + 1], vertices[3 * widest + 2]});
    }
    return shape;
}

std::optional<Shape> triangleShape(const Mesh& mesh, std::size_t first) {
    const auto& vertices = mesh.vertices;
    const std::array<Point, 3> corners{Point::of(vertices[first].position), Point::of(vertices[first + 1].position),
                                       Point::of(vertices[first + 2].position)};
    Shape shape;
    if (!setEdges(shape, corners)) {
        return std::nullopt;
    }
    if (mesh.texture) {
        setPlane(shape, *mesh.texture, {vertices[first], vertices[first + 1], vertices[first + 2]});
    }
    return shape;
}

void draw(const Canvas& canvas, const Shape& shape, PixelBox clip, Span span, const Paint& paint) {
    clip = clip & shape.reach;
    if (clip.isEmpty()) {
        return;
    }
    std::array<Crossing, Shape::MOST_EDGES> crossings;
    for (std::size_t i = 0; i < shape.edgeCount; ++i) {
        crossings[i] = Crossing(shape.edges[i], clip.top);
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        std::int64_t from = clip.left;
        std::int64_t to = clip.right;
        for (std::size_t i = 0; i < shape.edgeCount; ++i) {
            crossings[i].limit(from, to);
            crossings[i].next();
        }
        if (from < to) {
            const Along& at = shape.atOrigin;
            const Along row{at.x + at.stepX * from + shape.downX * y, at.y + at.stepY * from + shape.downY * y,
                            at.stepX, at.stepY};
            span(canvas.pixels + static_cast<std::ptrdiff_t>(y - canvas.top) * canvas.pitch + (from - canvas.left),
                 static_cast<int>(to - from), paint, row);
        }
    }
}

} // namespace

Pixels rasterise(const std::vector<Mesh>& meshes, int width, int height) {
    Pixels canvas{width, height, PixelData(static_cast<std::size_t>(width) * height, OPAQUE), true};
    rasterise(meshes, canvas);
    return canvas;
}

void rasterise(const std::vector<Mesh>& meshes, Pixels& canvas) {
    rasterise(meshes, {canvas.data.data(), canvas.width, canvas.height, canvas.width}, 0, canvas.height);
}

void rasterise(const std::vector<Mesh>& meshes, const Canvas& canvas, int top, int bottom) {
    const PixelBox band{canvas.left, std::max(top, canvas.top), canvas.left + canvas.width,
                        std::min(bottom, canvas.top + canvas.height)};
    for (const auto& mesh : meshes) {
        const Pixels* texture = mesh.texture.get();
        if (texture && (texture->width <= 0 || texture->height <= 0 ||
                        texture->data.size() < static_cast<std::size_t>(texture->width) * texture->height)) {
            continue;
        }
        Paint paint{.color = static_cast<std::uint32_t>(mesh.color.r << 16 | mesh.color.g << 8 | mesh.color.b),
                    .opacity = mesh.opacity};
        if (texture) {
            paint.texels = {texture->data.data(), texture->width, texture->height};
        }
        if (std::ranges::none_of(mesh.clips, [&](const PixelBox& clip) { return !(clip & band).isEmpty(); })) {
            continue;
        }
        const Span span = spanFor(mesh);
        std::vector<Shape> shapes;
        if (std::optional<Shape> fanned = fannedShape(mesh)) {
            shapes.push_back(*fanned);
        } else {
            for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
                if (std::optional<Shape> triangle = triangleShape(mesh, i)) {
                    shapes.push_back(*triangle);
                }
            }
        }
        for (const auto& clip : mesh.clips) {
            if (const PixelBox within = clip & band; !within.isEmpty()) {
                for (const Shape& shape : shapes) {
                    draw(canvas, shape, within, span, paint);
                }
            }
        }
    }
}

} // namespace engine
