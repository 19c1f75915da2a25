/*
 * Provides points and boxes, with the factor between design units and baked pixels. A Box doesn't
 * record which of the two it is in: callers convert with scaled(pixelsPerUnit), round, and scale
 * back by the inverse. The operations return new boxes.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace baker {

// Pixels of a baked picture to one design unit.
inline constexpr double pixelsPerUnit = 1.5;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Box&) const = default;

    // Edges in the wrong order give a size of zero, not a negative one, so within() yields an
    // empty box for boxes that don't meet.
    static Box between(double left, double top, double right, double bottom) {
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box scaled(double by) const { return {x * by, y * by, width * by, height * by}; }
    // From x = 1.2 with width 2.5, the edges 1.2 and 3.7 become 1 and 4, so the width is 3.
    Box roundedOut() const { return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom())); }

    Box within(const Box& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }

    Box joined(const Box& other) const {
        // An empty box adds nothing; otherwise a default Box would stretch the union to the
        // origin.
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
};

} // namespace baker
