#pragma once

#include "baker/Layout.h"

namespace baker {

// Draws a layout much as the game shows it when it is loaded, in the screen's SVG coordinates.
struct LayoutPainter {
    // Shows hidden and transparent nodes too.
    bool all = false;
    // Outlines what takes touches, and marks where the bars lie.
    bool boxes = false;
    // Find what nodes refer to by name. Without them such nodes show nothing.
    std::function<Bitmap(const std::string&)> picture;
    std::function<Layout(const std::string&)> screen;

    void paint(cairo_t* pen, const Layout& layout) const;
};

// One line of text with its baseline starting at the point, in the pen's font.
void drawLabel(cairo_t* pen, const std::string& text, Point at, const Colour& colour,
               std::optional<Colour> outline = {});

} // namespace baker
