/*
 * Parses SVG text and answers questions about its elements: which ids they refer to, which are
 * drawn, and where a rect lies once the transforms around it are applied. `parseSvg` comes first,
 * since the others take elements of its document and `screenTransform` climbs to the root that it
 * has checked.
 */
#include "baker/Svg.h"

#include "baker/Support.h"

#include <cairo.h>

#include <numbers>
#include <sstream>

namespace baker {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Padding with zeros supplies SVG's defaults, such as no vertical shift for "translate(5)" and the
// origin as the centre of a rotation. Scale needs the original count, as a missing second factor
// repeats the first: "scale(2)" doubles both axes.
cairo_matrix_t transformStep(const std::string& name, std::vector<double> values) {
    const size_t given = values.size();
    values.resize(6);
    if (name == "matrix") {
        return {values[0], values[1], values[2], values[3], values[4], values[5]};
    }
    if (name == "translate") {
        return {1, 0, 0, 1, values[0], values[1]};
    }
    if (name == "scale") {
        return {values[0], 0, 0, values[given > 1 ? 1 : 0], 0, 0};
    }
    if (name == "skewX") {
        return {1, 0, std::tan(radians(values[0])), 1, 0, 0};
    }
    if (name == "skewY") {
        return {1, std::tan(radians(values[0])), 0, 1, 0, 0};
    }
    if (name != "rotate") {
        throw Error("unknown transform " + inQuotes(name));
    }
    // Cairo puts each added step before the earlier ones, so a point is first moved by minus the
    // centre, then turned, then moved back.
    cairo_matrix_t matrix{1, 0, 0, 1, values[1], values[2]};
    cairo_matrix_rotate(&matrix, radians(values[0]));
    cairo_matrix_translate(&matrix, -values[1], -values[2]);
    return matrix;
}

// Climbs to the root and multiplies on the way back, so outer transforms enclose inner ones.
cairo_matrix_t screenTransform(Element element) {
    if (element == element.root().first_child()) {
        return {1, 0, 0, 1, 0, 0};
    }
    if (element.name() == std::string_view("svg")) {
        throw Error("a named <rect> cannot lie in a nested <svg>");
    }
    cairo_matrix_t matrix = screenTransform(element.parent());
    // "translate(10 0) scale(2)" splits into "translate(10 0" and " scale(2". Blank text after the
    // last bracket has no name and is skipped.
    for (const auto& call : split(element.attribute("transform").value(), ")")) {
        const auto name = split(call, "( ,\t\r\n");
        if (name.empty()) {
            continue;
        }
        const cairo_matrix_t step = transformStep(name[0], parseNumbers(call.substr(call.find('(') + 1)));
        // Cairo applies the first factor first, so the newest step acts before those already
        // gathered: in that example x 3 becomes 6, then 16. The result may share storage with an
        // operand.
        cairo_matrix_multiply(&matrix, &step, &matrix);
    }
    return matrix;
}

} // namespace

pugi::xml_document parseSvg(const std::string& text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        // The line number is one more than the line breaks before the place where parsing stopped.
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        throw Error("line " + std::to_string(std::count(text.begin(), end, '\n') + 1) + ": " + result.description());
    }
    // By default pugixml leaves the declaration and comments out of the tree, so the first child
    // is the root element.
    if (document.first_child().name() != std::string_view("svg")) {
        throw Error("the root element is not <svg>");
    }
    return document;
}

std::string markup(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Visits a parent before its children and passes over text nodes.
void forEachElement(Element element, const std::function<void(Element)>& visit) {
    if (element.type() != pugi::node_element) {
        return;
    }
    visit(element);
    for (const Element child : element) {
        forEachElement(child, visit);
    }
}

// Lists only the ids named within this element; what those elements refer to in turn is not
// followed.
std::set<std::string> referencesOf(Element element) {
    std::set<std::string> ids;
    const auto addUrls = [&](std::string_view text) {
        for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            // Takes the first word after the bracket, stripped of quotes and "#": url('#glow')
            // gives "glow".
            const auto words = split(text.substr(at + 4), "#'\") ");
            if (!words.empty()) {
                ids.insert(words[0]);
            }
        }
    };
    forEachElement(element, [&](Element each) {
        for (const auto attribute : each.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if ((name.ends_with("href") || name == "data-light") && value.starts_with('#')) {
                ids.emplace(value.substr(1));
            } else if (name.ends_with("href") && !value.starts_with("data:")) {
                throw Error("href=" + inQuotes(value) + " is not of the form \"#id\"");
            } else {
                addUrls(value);
            }
        }
        if (each.name() == std::string_view("style")) {
            addUrls(each.child_value());
        }
    });
    return ids;
}

// Elements outside this set, such as <defs>, gradients and <style>, put nothing on the screen by
// themselves.
bool isDrawn(Element element) {
    static const std::set<std::string_view> drawn{"a",    "circle",  "ellipse",  "g",    "image", "line", "path",
                                                  "rect", "polygon", "polyline", "text", "svg",   "use",  "switch"};
    return drawn.contains(element.name());
}

Box parseBox(const std::string& text) {
    const auto numbers = parseNumbers(text);
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0) {
        throw Error(inQuotes(text) + " is not \"x y width height\"");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Box viewBoxOf(Element svg) {
    // A missing viewBox is read as four zeros, so it meets the same error as one without area.
    const Box box = parseBox(svg.attribute("viewBox").as_string("0 0 0 0"));
    if (box.empty()) {
        throw Error("<svg> needs a viewBox");
    }
    return box;
}

Box rectBounds(Element rect) {
    const auto length = [&](const char* name) { return parseNumbers(rect.attribute(name).as_string("0")).at(0); };
    const Box box{length("x"), length("y"), length("width"), length("height")};
    const cairo_matrix_t matrix = screenTransform(rect);
    double xs[]{box.x, box.right(), box.x, box.right()};
    double ys[]{box.y, box.y, box.bottom(), box.bottom()};
    // Under a turn or skew, different corners can be the outermost, so all four are needed. A rect
    // of 10 by 20 at the origin, turned by 90 degrees, spans x from -20 to 0 and y from 0 to 10.
    for (int corner = 0; corner < 4; ++corner) {
        cairo_matrix_transform_point(&matrix, &xs[corner], &ys[corner]);
    }
    return Box::between(std::ranges::min(xs), std::ranges::min(ys), std::ranges::max(xs), std::ranges::max(ys));
}

} // namespace baker
