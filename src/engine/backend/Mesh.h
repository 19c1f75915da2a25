#pragma once

#include "engine/DrawList.h"
#include "engine/backend/Picture.h"

namespace engine {

class Fonts;

/// Whole pixels, y down. The right and bottom edges lie outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    PixelBox operator&(const PixelBox& other) const;
};

/// What is left of the boxes when the hole is taken out of them: at most four pieces of each, none overlapping.
std::vector<PixelBox> without(const std::vector<PixelBox>& boxes, const PixelBox& hole);

/// Triangles in pixels: all that a canvas has to be able to draw.
struct Mesh {
    /// Copy takes the texels as they are, alpha and all, as a picture's copy at its size in the window is made.
    /// IntoLayer lays a picture over a layer that starts clear, keeping in alpha how much of what lies under the
    /// layer is covered, its colours times that; Layer lays such a layer over the window.
    enum class Blend { Replace, Over, Add, Copy, IntoLayer, Layer };
    struct Vertex {
        Vec2 position;
        /// In fractions of the texture, from its upper left corner.
        Vec2 uv;
        bool operator==(const Vertex&) const = default;
    };

    /// Three for each triangle.
    std::vector<Vertex> vertices;
    /// Null for plain colour.
    Ref<Pixels> texture;
    /// Changes whenever the texture's pixels do.
    int revision = 0;
    Color color;
    Opacity opacity = 255;
    Blend blend = Blend::Over;
    /// Where it can be seen. They do not overlap.
    std::vector<PixelBox> clips;
    /// A soft picture in a window large enough to draw it at half its density: see SoftLayers.
    bool soft = false;

    /// Draws the same pixels.
    bool operator==(const Mesh&) const = default;
};

/// Maps the part `visible` of the world to the viewport.
Transform worldToPixels(const Rect& visible, const PixelBox& viewport);

/// A frame's meshes, back to front, less what opaque ones cover; soft pictures are marked soft where the window is
/// large.
std::vector<Mesh> toMeshes(const DrawList& frame, const Rect& visible, const PixelBox& viewport, Fonts& fonts);

} // namespace engine
