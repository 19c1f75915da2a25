#pragma once

#include "baker/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace baker {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Premultiplied ARGB pixels. Copies share them.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    uint32_t* row(int y) const;
    Pen pen() const { return {cairo_create(surface()), cairo_destroy}; }

    // The bounds of the pixels that are not transparent.
    Box ink() const;
    Bitmap cropped(const Box& pixels) const;
    // Opaque but for the hairlines that are left where two shapes abut.
    bool opaque() const;
    void drawInto(cairo_t* pen, const Box& box, double alpha = 1) const;

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace baker
