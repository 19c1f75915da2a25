/*
 * Paints a layout with cairo and, if boxes is set, goes over it a second time to outline the nodes
 * that take touches. Pass::visit sets up a node's transform, clip and opacity, then draws the
 * children with a negative z, the node itself and the other children. Boxes are in the screen's
 * coordinates at every depth, so nothing is shifted for a parent. Rotation, scale and clip reach
 * the children through the pen's state, which visit saves and restores.
 */
#include "baker/LayoutPainter.h"

#include "baker/Support.h"

#include <numbers>

namespace baker {
namespace {

// Between these lines of a view nothing is covered by the inventory bar or the footer.
constexpr double clearTop = 224;
constexpr double clearBottom = 964;

void setColour(cairo_t* pen, const Colour& colour, double alpha = 1) {
    cairo_set_source_rgba(pen, colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0, alpha);
}

void trace(cairo_t* pen, const Box& box) {
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
}

// The advance counts trailing spaces, which the ink's width would not. It depends on the pen's
// font size, so that has to be set first.
double widthOf(cairo_t* pen, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(pen, text.c_str(), &extents);
    return extents.x_advance;
}

void drawText(cairo_t* pen, const Text& text, const Box& box) {
    cairo_set_font_size(pen, text.size);
    std::vector<std::string> lines;
    for (const auto& paragraph : split(text.string, "\n")) {
        lines.emplace_back();
        for (const auto& word : split(paragraph, " ")) {
            // A line's first word is taken unmeasured, so a word wider than the box gets a line to
            // itself and sticks out.
            if (lines.back().empty()) {
                lines.back() = word;
            } else if (widthOf(pen, lines.back() + ' ' + word) <= box.width) {
                lines.back() += ' ' + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    const auto share = [](const std::string& side) {
        return side == "center" ? 0.5 : side == "left" || side == "top" ? 0 : 1;
    };
    const double lineHeight = text.size * 1.4;
    // The first baseline lies one font size below the top of the block. Two lines of size 20 are
    // 56 high; centred in a box at y 100 of height 100, they start at 100 + 0.5 * 44 + 20 = 142.
    double y = box.y + share(text.valign) * (box.height - lineHeight * static_cast<double>(lines.size())) + text.size;
    for (const auto& line : lines) {
        drawLabel(pen, line, {box.x + share(text.align) * (box.width - widthOf(pen, line)), y}, text.colour,
                  text.outline);
        y += lineHeight;
    }
}

Bitmap tinted(const Bitmap& bitmap, const Colour& tint) {
    Bitmap result(bitmap.width(), bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        std::transform(bitmap.row(y), bitmap.row(y) + bitmap.width(), result.row(y), [&](uint32_t pixel) {
            // A tint of 128 takes a channel from 200 to 200 * 128 / 255 = 100, rounded down. Alpha
            // is multiplied by 255 / 255 and stays as it is.
            const auto channel = [&](int shift, int by) { return (pixel >> shift & 255) * by / 255 << shift; };
            return channel(24, 255) | channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]);
        });
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

void drawSliced(cairo_t* pen, const Bitmap& bitmap, const Box& box, const std::vector<double>& slice, double alpha) {
    // The four edges along one side: a box from 0 of width 200 with borders 10 and 20 is cut at 0,
    // 10, 180 and 200. The bitmap is cut by the same borders times pixelsPerUnit, so the corners
    // keep their size and the middle stretches.
    const auto cuts = [](double start, double length, double first, double last) {
        return std::array{start, start + first, start + length - last, start + length};
    };
    const auto fromX = cuts(0, bitmap.width(), slice[0] * pixelsPerUnit, slice[2] * pixelsPerUnit);
    const auto fromY = cuts(0, bitmap.height(), slice[1] * pixelsPerUnit, slice[3] * pixelsPerUnit);
    const auto toX = cuts(box.x, box.width, slice[0], slice[2]);
    const auto toY = cuts(box.y, box.height, slice[1], slice[3]);
    // With antialiasing, neighbouring cells could show soft seams along their shared edges. It is
    // set back afterwards because the node's text and later children use the same pen state.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    for (size_t cell = 0; cell < 9; ++cell) {
        const size_t x = cell % 3;
        const size_t y = cell / 3;
        const Box from = Box::between(fromX[x], fromY[y], fromX[x + 1], fromY[y + 1]).roundedOut();
        if (!from.empty()) {
            bitmap.cropped(from).drawInto(pen, Box::between(toX[x], toY[y], toX[x + 1], toY[y + 1]), alpha);
        }
    }
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_DEFAULT);
}

// One walk over the nodes, for their looks or for their outlines.
struct Pass {
    const LayoutPainter& painter;
    cairo_t* pen;
    bool outlines;

    void children(const Node& parent, double alpha, bool below) const {
        std::vector<const Node*> order;
        for (const Node& child : parent.children) {
            if ((child.z < 0) == below) {
                order.push_back(&child);
            }
        }
        // Stable, so children of the same z keep the layout's order.
        std::ranges::stable_sort(order, {}, &Node::z);
        for (const Node* child : order) {
            visit(*child, alpha);
        }
    }

    void visit(const Node& node, double inherited) const {
        // A scale of 0 gives a matrix that cairo cannot invert, which would put the pen into an
        // error state and stop later drawing.
        if ((node.hidden && !painter.all) || node.scale.x == 0 || node.scale.y == 0) {
            return;
        }
        if (!node.include.empty()) {
            if (painter.screen) {
                // The Layout that screen returns lives until the end of this statement, so its
                // first node can be visited by reference. at throws if there is none.
                visit(painter.screen(node.include).root.children.at(0), inherited);
            }
            return;
        }
        cairo_save(pen);
        const Point pivot = node.pivot();
        // The pivot goes to the origin, the turn and the scale happen there, and it goes back, so
        // the box can still be drawn in its own coordinates.
        cairo_translate(pen, pivot.x, pivot.y);
        cairo_rotate(pen, node.rotation * std::numbers::pi / 180);
        cairo_scale(pen, node.scale.x, node.scale.y);
        cairo_translate(pen, -pivot.x, -pivot.y);
        if (node.clipping || node.kind == "list" || node.kind == "scroll") {
            trace(pen, node.box);
            cairo_clip(pen);
        }
        const double alpha = inherited * (painter.all && node.opacity == 0 ? 1 : node.opacity / 255.0);
        // ownOpacity starts the children at full opacity again, which also drops what this node
        // inherited. A transparent node with it still shows its children.
        const double passedOn = node.ownOpacity ? 1 : alpha;
        children(node, passedOn, true);
        if (outlines) {
            outline(node);
        } else if (alpha > 0) {
            look(node, alpha);
        }
        children(node, passedOn, false);
        cairo_restore(pen);
    }

    void look(const Node& node, double alpha) const {
        if (node.fill) {
            setColour(pen, *node.fill, alpha);
            trace(pen, node.box);
            cairo_fill(pen);
        }
        const bool named = !node.picture.empty() && painter.picture;
        if (Bitmap bitmap = named ? painter.picture(node.picture) : node.art.bitmap) {
            if (node.tint) {
                bitmap = tinted(bitmap, *node.tint);
            }
            if (named && !node.slice.empty()) {
                drawSliced(pen, bitmap, node.box, node.slice, alpha);
            } else {
                bitmap.drawInto(pen, named ? node.box : node.art.box, alpha);
            }
        }
        if (node.text) {
            drawText(pen, *node.text, node.box);
        }
    }

    void outline(const Node& node) const {
        if (!node.touchable) {
            return;
        }
        constexpr Colour cyan{0, 255, 255};
        setColour(pen, cyan);
        cairo_set_line_width(pen, 2);
        trace(pen, node.box);
        cairo_stroke(pen);
        cairo_set_font_size(pen, 18);
        drawLabel(pen, node.name, {node.box.x + 3, node.box.y + 18}, cyan, Colour{});
    }
};

} // namespace

void drawLabel(cairo_t* pen, const std::string& text, Point at, const Colour& colour, std::optional<Colour> outline) {
    cairo_move_to(pen, at.x, at.y);
    cairo_text_path(pen, text.c_str());
    if (outline) {
        setColour(pen, *outline);
        cairo_set_line_width(pen, 4);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // The outline goes under the fill, which covers its inner half: of 4 units, 2 show around
        // the letters. The path is preserved for that fill.
        cairo_stroke_preserve(pen);
    }
    setColour(pen, colour);
    cairo_fill(pen);
}

void LayoutPainter::paint(cairo_t* pen, const Layout& layout) const {
    cairo_select_font_face(pen, "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Pass{*this, pen, false}.visit(layout.root, 1);
    if (!boxes) {
        return;
    }
    if (layout.isView) {
        const Box& view = layout.viewBox;
        setColour(pen, {255, 0, 60}, 0.22);
        trace(pen, Box::between(view.x, view.y, view.right(), clearTop));
        trace(pen, Box::between(view.x, clearBottom, view.right(), view.bottom()));
        cairo_fill(pen);
    }
    Pass{*this, pen, true}.visit(layout.root, 1);
}

} // namespace baker
