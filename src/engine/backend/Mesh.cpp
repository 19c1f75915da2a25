#include "engine/backend/Mesh.h"

#include "engine/backend/Fonts.h"

#include <algorithm>

namespace engine {
namespace {

/// Around smaller covers, the extra draw calls cost more than the pixels that they save.
constexpr int SMALLEST_COVER = 128 * 128;
constexpr float LARGEST_TEXT = 512;
/// How far a rasteriser may move a corner.
constexpr float SUBPIXEL = 1.0f / 64;

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

Vec2 scaleOf(const Transform& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

/// The pixels whose centres lie in the rectangle, grown by the margin.
PixelBox pixelsIn(const Rect& rect, float margin = 0) {
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(std::clamp(edge, -1e6f, 1e6f))); };
    return {nearest(rect.x - margin), nearest(rect.y - margin), nearest(rect.right() + margin),
            nearest(rect.top() + margin)};
}

Rect boundsOf(const Mesh& mesh) {
    Vec2 low = mesh.vertices.front().position;
    Vec2 high = low;
    for (const auto& [position, uv] : mesh.vertices) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<PixelBox> without(const std::vector<PixelBox>& boxes, const PixelBox& cover) {
    std::vector<PixelBox> rest;
    for (const auto& box : boxes) {
        const auto hole = box & cover;
        if (hole.isEmpty()) {
            rest.push_back(box);
            continue;
        }
        for (const PixelBox& piece :
             {PixelBox{box.left, box.top, box.right, hole.top}, PixelBox{box.left, hole.top, hole.left, hole.bottom},
              PixelBox{hole.right, hole.top, box.right, hole.bottom},
              PixelBox{box.left, hole.bottom, box.right, box.bottom}}) {
            if (!piece.isEmpty()) {
                rest.push_back(piece);
            }
        }
    }
    return rest;
}

/// Gives a mesh the geometry and texture of a shape.
struct Shaper {
    Mesh& mesh;
    Transform toPixels;
    Fonts& fonts;

    void addQuad(const Transform& transform, const Rect& target, const Rect& source = {0, 0, 1, 1}) const {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            mesh.vertices.push_back(
                {transform.apply({target.x + corner.x * target.width, target.y + corner.y * target.height}),
                 {std::clamp(source.x + corner.x * source.width, 0.0f, 1.0f),
                  std::clamp(1 - source.y - corner.y * source.height, 0.0f, 1.0f)}});
        }
    }

    void replaceIf(bool opaque) const {
        if (opaque && mesh.opacity == 255) {
            mesh.blend = Mesh::Blend::Replace;
        }
    }

    void operator()(const DrawImage& image) const {
        const Vec2 scale = scaleOf(toPixels);
        const Vec2 shown{std::abs(image.target.width) * scale.x, std::abs(image.target.height) * scale.y};
        if (!image.bitmap || shown.x <= 0 || shown.y <= 0) {
            return;
        }
        const Size full = image.bitmap->pixels();
        mesh.texture = static_cast<Picture&>(*image.bitmap)
                           .reducedBy(std::min(full.width * std::abs(image.source.width) / shown.x,
                                               full.height * std::abs(image.source.height) / shown.y));
        mesh.revision = image.revision;
        addQuad(toPixels, image.target, image.source);
        if (image.additive) {
            mesh.blend = Mesh::Blend::Add;
        } else {
            replaceIf(mesh.texture->opaque);
        }
    }

    void operator()(const DrawRect& rect) const {
        addQuad(toPixels, rect.target);
        replaceIf(true);
    }

    void operator()(const DrawTriangles& triangles) const {
        for (const Vec2 corner : triangles.corners) {
            mesh.vertices.push_back({toPixels.apply(corner), {}});
        }
    }

    void operator()(const DrawText& text) const {
        const float pixelSize = std::min(text.fontSize * scaleOf(toPixels).y, LARGEST_TEXT);
        if (pixelSize < 1) {
            return;
        }
        const auto line = fonts.rasterise(text.fontPath, pixelSize, text.text);
        if (!line.pixels) {
            return;
        }
        const float unit = text.fontSize / pixelSize;
        const float baseline = text.origin.y + fonts.descent(text.fontPath, text.fontSize);
        auto transform = toPixels * Transform{unit, 0, 0, unit, text.origin.x, baseline};
        if (isUpright(transform)) {
            // Sharp only when its pixels are the screen's.
            transform.tx = std::round(transform.tx);
            transform.ty = std::round(transform.ty);
        }
        const auto height = static_cast<float>(line.pixels->height);
        mesh.texture = line.pixels;
        addQuad(transform,
                {0, static_cast<float>(line.ascent) - height, static_cast<float>(line.pixels->width), height});
    }
};

} // namespace

PixelBox PixelBox::operator&(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Transform worldToPixels(const Rect& visible, const PixelBox& viewport) {
    const float scaleX = static_cast<float>(viewport.width()) / visible.width;
    const float scaleY = static_cast<float>(viewport.height()) / visible.height;
    return {.a = scaleX,
            .d = -scaleY,
            .tx = static_cast<float>(viewport.left) - visible.x * scaleX,
            .ty = static_cast<float>(viewport.bottom) + visible.y * scaleY};
}

std::vector<Mesh> toMeshes(const DrawList& frame, const Rect& visible, const PixelBox& viewport, Fonts& fonts) {
    const Transform view = worldToPixels(visible, viewport);
    std::vector<Mesh> meshes;
    std::vector<PixelBox> covers;
    for (auto command = frame.rbegin(); command != frame.rend(); ++command) {
        Mesh mesh{.color = command->color, .opacity = command->opacity};
        const Transform toPixels = view * command->toWorld;
        if (mesh.opacity > 0) {
            std::visit(Shaper{mesh, toPixels, fonts}, command->shape);
        }
        if (mesh.vertices.empty()) {
            continue;
        }
        const Rect bounds = boundsOf(mesh);
        const PixelBox clip = command->clip ? viewport & pixelsIn(view.bounds(*command->clip)) : viewport;
        if (const auto reach = clip & pixelsIn(bounds, SUBPIXEL); !reach.isEmpty()) {
            mesh.clips = {reach};
        }
        for (const auto& cover : covers) {
            mesh.clips = without(mesh.clips, cover);
        }
        if (mesh.clips.empty()) {
            continue;
        }
        const auto filled = clip & pixelsIn(bounds, -SUBPIXEL);
        if (mesh.blend == Mesh::Blend::Replace && isUpright(toPixels) && !filled.isEmpty() &&
            filled.width() * filled.height() >= SMALLEST_COVER) {
            covers.push_back(filled);
        }
        meshes.push_back(std::move(mesh));
    }
    fonts.dropUnusedLines();
    std::ranges::reverse(meshes);
    return meshes;
}

} // namespace engine
