#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Decoded pixels. What else it holds is the backend's business.
class Bitmap {
public:
    virtual ~Bitmap() = default;
    virtual Size pixels() const = 0;
};

struct DrawImage {
    Ref<Bitmap> bitmap;
    /// In fractions of the bitmap, from its lower left corner.
    Rect source{0, 0, 1, 1};
    Rect target;
    bool additive = false;
    /// Changes whenever the bitmap's pixels do, as a movie's.
    int revision = 0;
    bool operator==(const DrawImage&) const = default;
};

struct DrawRect {
    Rect target;
    bool operator==(const DrawRect&) const = default;
};

struct DrawTriangles {
    std::vector<Vec2> corners;
    bool operator==(const DrawTriangles&) const = default;
};

/// One line.
struct DrawText {
    std::string text;
    std::string fontPath;
    float fontSize = 0;
    /// The lower left corner of the line's box, which is as high as Backend::lineHeight() says.
    Vec2 origin;
    bool operator==(const DrawText&) const = default;
};

struct DrawCommand {
    std::variant<DrawImage, DrawRect, DrawTriangles, DrawText> shape;
    Transform toWorld;
    /// The colour of a rectangle, triangles or text; a picture's tint.
    Color color = WHITE;
    Opacity opacity = 255;
    /// In world coordinates.
    std::optional<Rect> clip;
    /// Blurred through and through, as steam is: where the window is large, such pictures drawn one after another may
    /// be drawn together at a lower density, and shown larger.
    bool soft = false;
    bool operator==(const DrawCommand&) const = default;
};

/// A frame, back to front. It is a value, so a frame equal to the last one need not be drawn.
using DrawList = std::vector<DrawCommand>;

} // namespace engine
