/*
 * Extends a screen above and below: `addStrips` adds the two child nodes, and `stripPicture` makes
 * the art by rendering one row of pixels at the screen's edge and spreading it outwards.
 */
#include "baker/Strips.h"

#include "baker/LayoutPainter.h"

namespace baker {
namespace {

constexpr double stripHeight = 200;
constexpr double stripPixelsPerUnit = 0.5;
constexpr double widestBlur = 40;
constexpr double darkest = 0.35;

// The outermost row of the screen as it starts.
Bitmap edgeRow(const Layout& layout, Edge edge) {
    const Box& view = layout.viewBox;
    Bitmap row(static_cast<int>(view.width * stripPixelsPerUnit), 1);
    const Pen pen = row.pen();
    // Cairo's default source is opaque black, so art with transparent parts still gives an opaque
    // row.
    cairo_paint(pen.get());
    cairo_scale(pen.get(), stripPixelsPerUnit, stripPixelsPerUnit);
    // At half a pixel per unit the row covers two units. With the bottom at 640 the shift of 2 -
    // 640 puts units 638 to 640 on it.
    cairo_translate(pen.get(), -view.x, edge == Edge::Top ? -view.y : 1 / stripPixelsPerUnit - view.bottom());
    LayoutPainter{}.paint(pen.get(), layout);
    return row;
}

// The weights form a triangle: radius 2 gives 1, 2, 3, 2, 1, whose sum 9 is (2 + 1) squared.
// Beyond the ends the outermost pixel is repeated. Brightness must not exceed 1, or a channel
// could spill into the next.
uint32_t blurred(const uint32_t* row, int width, int x, int radius, double brightness) {
    uint32_t pixel = 0xff000000;
    for (const int shift : {16, 8, 0}) {
        double sum = 0;
        for (int offset = -radius; offset <= radius; ++offset) {
            sum += (radius + 1 - std::abs(offset)) * (row[std::clamp(x + offset, 0, width - 1)] >> shift & 255);
        }
        pixel |= static_cast<uint32_t>(sum * brightness / ((radius + 1) * (radius + 1))) << shift;
    }
    return pixel;
}

} // namespace

void addStrips(Node& view, bool isWall) {
    // A close-up's strips have the size that the code gives them later, and are scaled to fit.
    const Point size = isWall ? Point{1008, stripHeight} : Point{512, 125.5};
    const Point scale = isWall ? Point{1, 1} : Point{1.25, 1.6};
    // Centred on the view: a strip 1008 wide on a view 640 wide starts 184 units to its left.
    const double left = view.box.x + (view.box.width - size.x) / 2;
    const auto add = [&](const char* name, double top, double anchorY) {
        view.children.push_back({.name = name,
                                 .box = {left, top, size.x, size.y},
                                 .anchor = {0.5, anchorY},
                                 .scale = scale,
                                 .picture = "white.jpg"});
    };
    add(isWall ? "object_top" : "obj_top", view.box.y - size.y, 0);
    add("object_bottom", view.box.bottom(), 1);
}

Bitmap stripPicture(const Layout& layout, Edge edge) {
    const Bitmap source = edgeRow(layout, edge);
    const int width = source.width();
    const int height = static_cast<int>(stripHeight * stripPixelsPerUnit);
    Bitmap strip(width, height);
    for (int step = 0; step < height; ++step) {
        const double away = static_cast<double>(step) / (height - 1);
        // The top strip is filled from its last row upwards, so that in both strips the sharp,
        // bright row touches the screen.
        uint32_t* row = strip.row(edge == Edge::Top ? height - 1 - step : step);
        for (int x = 0; x < width; ++x) {
            row[x] = blurred(source.row(0), width, x, static_cast<int>(away * widestBlur), std::lerp(1, darkest, away));
        }
    }
    return strip;
}

} // namespace baker
