/*
 * Renders a whole SVG drawing, or chosen elements of it, into bitmaps through librsvg and cairo.
 * isolate() rebuilds the elements inside copies of their groups, inViewport() adds the definitions
 * they use, and load() wraps the result in an outer <svg> that shows just the wanted region. cut()
 * first measures the shapes, then renders with growing margins until the ink fits. The light is
 * painted last, from a veil that is rendered once per light and kept in lights_.
 */
#include "baker/Drawing.h"

#include "baker/Support.h"

#include <librsvg/rsvg.h>

namespace baker {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error) {
    if (error == nullptr) {
        return;
    }
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(message);
}

std::string attribute(const std::string& name, double value) {
    return ' ' + name + '=' + inQuotes(std::to_string(value));
}

std::string viewBoxAttribute(const Box& box) {
    return " viewBox=" + inQuotes(std::to_string(box.x) + ' ' + std::to_string(box.y) + ' ' +
                                  std::to_string(box.width) + ' ' + std::to_string(box.height));
}

Handle load(const std::string& body, const Box& region) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                             R"( preserveAspectRatio="none")" +
                             viewBoxAttribute(region) + '>' + body + "</svg>";
    GError* error = nullptr;
    // A failed load gives a null handle, for which unique_ptr calls no deleter, so check() may
    // throw here.
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

// The renderer makes every group and filter as large as its viewport, so the viewport is only the region wanted.
Bitmap render(const std::string& body, const Box& region) {
    // A region 100 units wide becomes 150 pixels. A size that isn't whole is rounded, and the
    // preserveAspectRatio="none" in load() stretches the region to fit exactly.
    const RsvgRectangle viewport{0, 0, std::round(region.width * pixelsPerUnit),
                                 std::round(region.height * pixelsPerUnit)};
    Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    rsvg_handle_render_document(load(body, region).get(), bitmap.pen().get(), &viewport, &error);
    check(error);
    return bitmap;
}

// The bounds of the shapes, which leave out what filters add and clips take away.
Box measure(const std::string& body, const Box& region) {
    // Geometry is measured in a viewport of one eighth and scaled back: in a region that starts at
    // x = 100, a rectangle at x = 10 lies at 100 + 10 * 8 = 180.
    constexpr double reduction = 8;
    const RsvgRectangle viewport{0, 0, region.width / reduction, region.height / reduction};
    RsvgRectangle ink{};
    RsvgRectangle outlines{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(body, region).get(), nullptr, &viewport, &ink, &outlines, &error);
    check(error);
    const auto inRegion = [&](const RsvgRectangle& rect) {
        return Box{region.x + rect.x * reduction, region.y + rect.y * reduction, rect.width * reduction,
                   rect.height * reduction};
    };
    // The measured ink misses thin strokes, and the outlines miss the width of thick ones.
    return inRegion(ink).joined(inRegion(outlines).grown(1));
}

// A copy of a group without its content, inside copies of the groups around it.
Element shellOf(Element group, std::map<Element, Element>& shells) {
    // The caller seeds the map with the root's copy, where the recursion stops. Elements of one
    // group find the same shell, so the group isn't repeated for each of them.
    if (const auto known = shells.find(group); known != shells.end()) {
        return known->second;
    }
    Element shell = shellOf(group.parent(), shells).append_child(group.name());
    for (const auto each : group.attributes()) {
        shell.append_copy(each);
    }
    return shells[group] = shell;
}

} // namespace

std::string lightOf(Element element) {
    // The nearest data-light wins, so "none" on an inner element switches off the light of an
    // outer one. Past the root the element is null, and its missing attribute reads as "none".
    while (element && !element.attribute("data-light")) {
        element = element.parent();
    }
    const std::string light = element.attribute("data-light").as_string("none");
    if (light != "none" && !light.starts_with('#')) {
        throw Error("data-light is \"#id\" or \"none\", not " + inQuotes(light));
    }
    return light == "none" ? "" : light;
}

Drawing::Drawing(Element svg, const Definitions& definitions, const Definitions& props)
    : svg_(svg), viewBox_(viewBoxOf(svg)), definitions_(definitions), props_(props) {
    // Searches from the top of the document rather than from `svg`, because a picture nested in a
    // file can be styled by a <style> outside it.
    forEachElement(svg.root().first_child(), [&](Element element) {
        if (element.name() == std::string_view("style")) {
            styles_.push_back(element);
        }
    });
}

Bitmap Drawing::whole() {
    const Cutout all{render(isolate({svg_.begin(), svg_.end()}), viewBox_), viewBox_};
    // Paints into the bitmap's own pixels, even though the cutout is passed as const.
    applyLight(all, lightOf(svg_));
    return all.bitmap;
}

Cutout Drawing::cut(const std::vector<Element>& elements, const Box& limit, const std::string& light) {
    if (elements.empty()) {
        return {};
    }
    const std::string body = isolate(elements);
    const Box shapes = measure(body, viewBox_);
    // The limit is rounded out to whole pixels, and all boxes in the loop stay on that grid, so
    // the comparison below is exact.
    const Box limitPixels = limit.scaled(pixelsPerUnit).roundedOut();
    // A plain text search is enough: a chance match merely starts with a margin of 48 units
    // instead of 4.
    const bool spreads = body.find("filter") != body.npos || body.find("marker") != body.npos;

    // Widen the margin around the shapes until no ink runs into its edge.
    for (double margin = spreads ? 48 : 4;; margin *= 4) {
        const Box pixels = shapes.grown(margin).scaled(pixelsPerUnit).roundedOut().within(limitPixels);
        if (pixels.empty()) {
            return {};
        }
        const Bitmap bitmap = render(body, pixels.scaled(1 / pixelsPerUnit));
        const Box ink = bitmap.ink();
        if (ink.empty()) {
            return {};
        }
        const Box placed{pixels.x + ink.x, pixels.y + ink.y, ink.width, ink.height};
        const Box needed = placed.grown(1).within(limitPixels);
        // One pixel around the ink has to be inside what was rendered. If pixels start at x = 10
        // and ink touches that edge, needed starts at 9 and the loop widens the margin. At the
        // limit, needed is clamped as well, so the loop ends there at the latest.
        if (needed.within(pixels) != needed) {
            continue;
        }
        const Cutout cutout{bitmap.cropped(ink), placed.scaled(1 / pixelsPerUnit)};
        applyLight(cutout, light);
        return cutout;
    }
}

std::string Drawing::isolate(const std::vector<Element>& elements) const {
    pugi::xml_document document;
    Element top = document;
    // The <svg> elements pass on what is inherited, but their viewport is replaced.
    const auto inherit = [&](Element svg) {
        // These attributes set the position, size or identity of the <svg> itself; on the <g> go
        // the others, such as fill or font settings, that the content inherits.
        static const std::set<std::string_view> own{"viewBox", "x", "y", "width", "height", "id", "xmlns"};
        top = top.append_child("g");
        for (const auto each : svg.attributes()) {
            if (!own.contains(each.name())) {
                top.append_copy(each);
            }
        }
    };
    // When the drawing is a picture inside a larger file, the <svg> around it passes on its
    // attributes first, as the outer group.
    if (svg_.parent() != svg_.root()) {
        inherit(svg_.parent());
    }
    inherit(svg_);

    for (const Element style : styles_) {
        top.append_copy(style);
    }
    // Maps the drawing's root to the innermost new group, so each element must lie somewhere below
    // that root.
    std::map<Element, Element> shells{{svg_, top}};
    for (const Element element : elements) {
        shellOf(element.parent(), shells).append_copy(element);
    }
    forEachElement(document.first_child(), [](Element element) { element.remove_attribute("data-light"); });
    return inViewport(markup(document), referencesOf(document.first_child()));
}

// Percentages keep their meaning whichever region is rendered.
std::string Drawing::inViewport(const std::string& body, const std::set<std::string>& references) const {
    // With a viewBox 800 wide, 50% means 400 even if the region is 30 units wide, as this inner
    // <svg> always has the full size. The visible overflow lets art outside the viewBox be drawn
    // too.
    return "<svg overflow=\"visible\"" + attribute("x", viewBox_.x) + attribute("y", viewBox_.y) +
           attribute("width", viewBox_.width) + attribute("height", viewBox_.height) + viewBoxAttribute(viewBox_) +
           "><defs>" + definitions_.closure(references, &props_) + "</defs>" + body + "</svg>";
}

void Drawing::applyLight(const Cutout& cutout, const std::string& light) {
    if (light.empty()) {
        return;
    }
    Cutout& veil = lights_[light];
    // The reference came from lights_, so the veil rendered here is there for the next cutout
    // under the same light.
    if (!veil.bitmap) {
        veil.box = viewBox_.scaled(pixelsPerUnit).roundedOut().scaled(1 / pixelsPerUnit);
        // The map of definitions has ids without the "#", hence substr(1), while href needs it.
        veil.bitmap = render(inViewport("<use href=" + inQuotes(light) + "/>", {light.substr(1)}), veil.box);
    }
    const Pen pen = cutout.bitmap.pen();
    // Places the veil relative to the cutout, in whole pixels: a veil at x = 0 under a cutout at x
    // = 20 is shifted by -30, so that its pixel 30 falls on the cutout's first.
    cairo_set_source_surface(pen.get(), veil.bitmap.surface(), std::round((veil.box.x - cutout.box.x) * pixelsPerUnit),
                             std::round((veil.box.y - cutout.box.y) * pixelsPerUnit));
    // Art beyond the screen takes the light of the nearest edge.
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    // ATOP colours only where the art already has ink and leaves its transparency as it was.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_ATOP);
    cairo_paint(pen.get());
}

} // namespace baker
