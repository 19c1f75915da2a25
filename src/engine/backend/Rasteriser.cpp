#include "engine/backend/Rasteriser.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Blue, green, red and alpha, from 0 to 255.
using Channels = std::array<float, 4>;
constexpr std::size_t ALPHA = 3;

Channels unpack(std::uint32_t pixel) {
    const auto byte = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    return {byte(0), byte(8), byte(16), byte(24)};
}

Channels mix(Channels from, const Channels& to, float share) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        from[i] += (to[i] - from[i]) * share;
    }
    return from;
}

Channels sample(const Pixels& texture, Vec2 uv) {
    const auto lastX = static_cast<float>(texture.width - 1);
    const auto lastY = static_cast<float>(texture.height - 1);
    const float x = std::clamp(uv.x * (lastX + 1) - 0.5f, 0.0f, lastX);
    const float y = std::clamp(uv.y * (lastY + 1) - 0.5f, 0.0f, lastY);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto alongRow = [&](int row) {
        const auto* texels = &texture.data[static_cast<std::size_t>(row) * texture.width];
        return mix(unpack(texels[left]), unpack(texels[std::min(left + 1, texture.width - 1)]),
                   x - static_cast<float>(left));
    };
    return mix(alongRow(top), alongRow(std::min(top + 1, texture.height - 1)), y - static_cast<float>(top));
}

void shade(std::uint32_t& pixel, const Mesh& mesh, Vec2 uv) {
    const Channels source = mesh.texture ? sample(*mesh.texture, uv) : unpack(0xffffffff);
    const Channels tint = unpack(mesh.color.r << 16 | mesh.color.g << 8 | mesh.color.b);
    const Channels below = unpack(pixel);
    const float alpha = source[ALPHA] * static_cast<float>(mesh.opacity) * (1.0f / (255 * 255));
    const float kept = mesh.blend == Mesh::Blend::Add ? 1 : 1 - alpha;
    pixel = 0xff000000;
    for (std::size_t i = 0; i < ALPHA; ++i) {
        const float value = source[i] * tint[i] * (1.0f / 255) * alpha + below[i] * kept;
        pixel |= static_cast<std::uint32_t>(std::min(value + 0.5f, 255.0f)) << 8 * i;
    }
}

/// In whole subpixels, so that triangles that share an edge neither overlap nor leave a gap.
struct Point {
    static constexpr std::int64_t UNIT = 256;
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct Edge {
    Point from;
    Point to;

    std::int64_t side(Point p) const { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); }
    /// A point on the edge belongs to only one of the two triangles that meet there.
    bool admits(std::int64_t side) const {
        return side > 0 || (side == 0 && (to.y != from.y ? to.y < from.y : to.x > from.x));
    }
};

void drawTriangle(Pixels& canvas, const Mesh& mesh, std::array<Mesh::Vertex, 3> corners, PixelBox clip) {
    const auto point = [&](std::size_t i) {
        return Point{std::llround(corners[i].position.x * Point::UNIT),
                     std::llround(corners[i].position.y * Point::UNIT)};
    };
    const auto area = Edge{point(0), point(1)}.side(point(2));
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(corners[1], corners[2]);
    }
    const std::array<Edge, 3> opposite{{{point(1), point(2)}, {point(2), point(0)}, {point(0), point(1)}}};
    const auto [left, right] = std::minmax({point(0).x, point(1).x, point(2).x});
    const auto [top, bottom] = std::minmax({point(0).y, point(1).y, point(2).y});
    const auto whole = [](std::int64_t subpixels) { return static_cast<int>(subpixels / Point::UNIT); };
    clip = clip & PixelBox{whole(left), whole(top), whole(right) + 1, whole(bottom) + 1};
    const float perArea = 1 / static_cast<float>(std::abs(area));

    for (int y = clip.top; y < clip.bottom; ++y) {
        for (int x = clip.left; x < clip.right; ++x) {
            const Point center{x * Point::UNIT + Point::UNIT / 2, y * Point::UNIT + Point::UNIT / 2};
            Vec2 uv;
            bool inside = true;
            for (std::size_t i = 0; inside && i < opposite.size(); ++i) {
                const auto side = opposite[i].side(center);
                inside = opposite[i].admits(side);
                uv = uv + corners[i].uv * (static_cast<float>(side) * perArea);
            }
            if (inside) {
                shade(canvas.data[static_cast<std::size_t>(y) * canvas.width + x], mesh, uv);
            }
        }
    }
}

} // namespace

Pixels rasterise(const std::vector<Mesh>& meshes, int width, int height) {
    Pixels canvas{width, height, PixelData(static_cast<std::size_t>(width) * height, 0xff000000), true};
    rasterise(meshes, canvas);
    return canvas;
}

void rasterise(const std::vector<Mesh>& meshes, Pixels& canvas) {
    const int width = canvas.width;
    const int height = canvas.height;
    for (const auto& mesh : meshes) {
        for (const auto& clip : mesh.clips) {
            for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
                drawTriangle(canvas, mesh, {mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]},
                             clip & PixelBox{0, 0, width, height});
            }
        }
    }
}

} // namespace engine
