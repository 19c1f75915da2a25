/*
 * Turns a frame's draw commands into triangles in pixels and leaves out what opaque meshes in
 * front hide. toMeshes walks the commands from front to back; for each, a Shaper fills one mesh,
 * and a mesh left without vertices is skipped. Large opaque rectangles are gathered as covers and
 * cut out of the clips of meshes that come later in the walk, so its order must not change. The
 * list is reversed at the end for drawing.
 */
#include "engine/backend/Mesh.h"

#include "engine/backend/Fonts.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Around smaller covers, the extra draw calls cost more than the pixels that they save.
constexpr int SMALLEST_COVER = 128 * 128;
constexpr float LARGEST_TEXT = 512;
/// How far a rasteriser may move a corner.
constexpr float SUBPIXEL = 1.0f / 64;
/// From this many pixels to a unit of the world, half the density is still as fine as a window of 1000 rows, about
/// the size that the game opens at on a display of 1080.
constexpr float SOFT_DENSITY = 1.75f;

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

Vec2 scaleOf(const Transform& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

/// The pixels whose centres lie in the rectangle, grown by the margin.
PixelBox pixelsIn(const Rect& rect, float margin = 0) {
    // Edges at 2.3 and 5.6 become 2 and 6, which takes in pixels 2 to 5, with centres from 2.5 to
    // 5.5. The clamp keeps far edges within an int.
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(std::clamp(edge, -1e6f, 1e6f))); };
    return {nearest(rect.x - margin), nearest(rect.y - margin), nearest(rect.right() + margin),
            nearest(rect.top() + margin)};
}

// Needs at least one vertex, which toMeshes checks before it calls this.
Rect boundsOf(const Mesh& mesh) {
    Vec2 low = mesh.vertices.front().position;
    Vec2 high = low;
    for (const auto& [position, uv] : mesh.vertices) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The tightest outline of the picture outside which it changes no pixel at this opacity: there, alpha times opacity
/// stays below half a level, whatever lies under it.
const Outline* outlineAt(const Pixels& texture, Opacity opacity) {
    // 127 is just under half of 255: at opacity 100, an alpha of 1 passes with 100, while 2 fails
    // with 200.
    constexpr int HALF_A_LEVEL = 255 / 2;
    const Outline* tightest = nullptr;
    for (std::size_t level = 0; level < OUTLINE_ALPHAS.size(); ++level) {
        // The last level that passes wins, so OUTLINE_ALPHAS has to rise for it to be the
        // tightest.
        if (OUTLINE_ALPHAS[level] * opacity <= HALF_A_LEVEL && texture.outlines[level]) {
            tightest = &*texture.outlines[level];
        }
    }
    return tightest;
}

/// Gives a mesh the geometry and texture of a shape.
struct Shaper {
    Mesh& mesh;
    Transform toPixels;
    Fonts& fonts;

    void addQuad(const Transform& transform, const Rect& target, const Rect& source = {0, 0, 1, 1}) const {
        // trim takes vertices 0, 1, 2 and 5 as the quad's outline, so this order is fixed. The
        // source's y runs up and the texture's down: a source from 0.25 with height 0.5 gets 0.75
        // at its lower corners and 0.25 at its upper ones.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            mesh.vertices.push_back(
                {transform.apply({target.x + corner.x * target.width, target.y + corner.y * target.height}),
                 {std::clamp(source.x + corner.x * source.width, 0.0f, 1.0f),
                  std::clamp(1 - source.y - corner.y * source.height, 0.0f, 1.0f)}});
        }
    }

    /// Leaves out the margins of a picture's quad where it would only draw pixels as they were.
    void trim(const Pixels& texture, const Outline& shape) const {
        const auto width = static_cast<float>(texture.width);
        const auto height = static_cast<float>(texture.height);
        // Each edge as a weighted sum of the pixel coordinates x and y that is at least a bound.
        const std::array<std::array<float, 3>, 8> edges{{{1, 0, shape.left},
                                                         {0, 1, shape.top},
                                                         {-1, 0, -shape.right},
                                                         {0, -1, -shape.bottom},
                                                         {1, 1, shape.leastSum},
                                                         {-1, -1, -shape.mostSum},
                                                         {1, -1, shape.leastDifference},
                                                         {-1, 1, -shape.mostDifference}}};
        std::vector<Mesh::Vertex> polygon{mesh.vertices[0], mesh.vertices[1], mesh.vertices[2], mesh.vertices[5]};
        // Cuts the polygon by one edge after another. It stays convex, which the fan below relies
        // on, and once empty it stays empty.
        for (const auto& edge : edges) {
            // At least 0 on the side to keep: with shape.right at 30, a vertex at x = 36 gives -36
            // + 30 = -6 and is cut off.
            const auto beyond = [&](const Mesh::Vertex& vertex) {
                const auto [alongX, alongY, bound] = edge;
                return alongX * vertex.uv.x * width + alongY * vertex.uv.y * height - bound;
            };
            std::vector<Mesh::Vertex> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Mesh::Vertex& from = polygon[i];
                const Mesh::Vertex& to = polygon[(i + 1) % polygon.size()];
                const float fromBeyond = beyond(from);
                const float toBeyond = beyond(to);
                if (fromBeyond >= 0) {
                    kept.push_back(from);
                }
                if ((fromBeyond < 0) != (toBeyond < 0)) {
                    // From 6 to -2 the crossing lies at 6 / 8 = 0.75 of the way. Just one of the
                    // two is negative, so the divisor is never 0. Position and uv take the same
                    // share, which keeps the picture in place.
                    const float share = fromBeyond / (fromBeyond - toBeyond);
                    kept.push_back({mix(from.position, to.position, share), mix(from.uv, to.uv, share)});
                }
            }
            polygon = std::move(kept);
        }
        mesh.vertices.clear();
        // Fewer than three corners give no triangle, and toMeshes then skips the mesh.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            mesh.vertices.insert(mesh.vertices.end(), {polygon[0], polygon[i], polygon[i + 1]});
        }
    }

    // Replace also lets toMeshes use the mesh as a cover, so it must only be set when the whole
    // quad is opaque.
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
        // Texels to a pixel of the window, on the axis that has fewer: a picture of 1024 by 512
        // shown whole at 256 by 256 gives min(4, 2) = 2. The cast needs the bitmap to be a
        // Picture.
        mesh.texture = static_cast<Picture&>(*image.bitmap)
                           .reducedBy(std::min(full.width * std::abs(image.source.width) / shown.x,
                                               full.height * std::abs(image.source.height) / shown.y));
        mesh.revision = image.revision;
        addQuad(toPixels, image.target, image.source);
        // Where the source reaches beyond the picture, addQuad clamps its corners, and edges in the picture would
        // not cut the quad where they should.
        const Rect& source = image.source;
        const bool withinPicture = std::min(source.x, source.right()) >= 0 && std::max(source.x, source.right()) <= 1 &&
                                   std::min(source.y, source.top()) >= 0 && std::max(source.y, source.top()) <= 1;
        if (const Outline* shape = outlineAt(*mesh.texture, mesh.opacity); shape && withinPicture) {
            trim(*mesh.texture, *shape);
        }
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

    // Blend stays Over even at full opacity: a cover is taken from the bounds, which triangles
    // need not fill.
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
        // Brings the rasterised line back to its font size: 40 at a scale of 2 is rasterised at
        // 80, so each pixel is 0.5 units. Text above the limit keeps its size too, only coarser.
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
        // The line's own space has its baseline at 0: with an ascent of 30 and a height of 40, the
        // quad runs from -10 to 30.
        addQuad(transform,
                {0, static_cast<float>(line.ascent) - height, static_cast<float>(line.pixels->width), height});
    }
};

} // namespace

// Boxes that do not meet give a width or height of 0 or less, which isEmpty takes for empty.
PixelBox PixelBox::operator&(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// The y axis flips: with rows 0 to 1000 for 500 units from y = 0, the scale is 2 and y = 100 lands
// on row 1000 - 200 = 800. The visible part must not be empty, as its size divides.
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
    const bool softens = std::min(std::abs(view.a), std::abs(view.d)) >= SOFT_DENSITY;
    std::vector<Mesh> meshes;
    std::vector<PixelBox> covers;
    for (auto command = frame.rbegin(); command != frame.rend(); ++command) {
        Mesh mesh{.color = command->color, .opacity = command->opacity, .soft = command->soft && softens};
        const Transform toPixels = view * command->toWorld;
        if (mesh.opacity > 0) {
            std::visit(Shaper{mesh, toPixels, fonts}, command->shape);
        }
        if (mesh.vertices.empty()) {
            continue;
        }
        const Rect bounds = boundsOf(mesh);
        // The clip is in units of the world, not the command's own, so only view applies to it.
        const PixelBox clip = command->clip ? viewport & pixelsIn(view.bounds(*command->clip)) : viewport;
        // Grown to hold every pixel that a rasteriser may touch, while the cover below is shrunk
        // to those surely filled. A left edge at 10.49 gives 10 here and 11 there.
        if (const auto reach = clip & pixelsIn(bounds, SUBPIXEL); !reach.isEmpty()) {
            mesh.clips = {reach};
        }
        for (const auto& cover : covers) {
            mesh.clips = without(mesh.clips, cover);
        }
        // Hidden altogether, so it would add nothing to the covers either.
        if (mesh.clips.empty()) {
            continue;
        }
        const auto filled = clip & pixelsIn(bounds, -SUBPIXEL);
        if (mesh.blend == Mesh::Blend::Replace && isUpright(toPixels) && !filled.isEmpty() &&
            filled.width() * filled.height() >= SMALLEST_COVER) {
            // Added only after the mesh's own clips were cut, or it would hide itself.
            covers.push_back(filled);
        }
        meshes.push_back(std::move(mesh));
    }
    fonts.dropUnusedLines();
    std::ranges::reverse(meshes);
    return meshes;
}

std::vector<PixelBox> without(const std::vector<PixelBox>& boxes, const PixelBox& hole) {
    std::vector<PixelBox> rest;
    for (const auto& box : boxes) {
        const PixelBox cut = box & hole;
        if (cut.isEmpty()) {
            rest.push_back(box);
            continue;
        }
        // The strips above and below span the whole width, those beside only the hole's rows, so
        // none overlap. A box of 10 by 10 with a hole from 4 to 6 both ways leaves 40 + 8 + 8 + 40
        // = 96 pixels.
        for (const PixelBox& piece :
             {PixelBox{box.left, box.top, box.right, cut.top}, PixelBox{box.left, cut.top, cut.left, cut.bottom},
              PixelBox{cut.right, cut.top, box.right, cut.bottom},
              PixelBox{box.left, cut.bottom, box.right, box.bottom}}) {
            if (!piece.isEmpty()) {
                rest.push_back(piece);
            }
        }
    }
    return rest;
}

} // namespace engine
