#pragma once

#include "baker/Bitmap.h"
#include "baker/Definitions.h"

#include <vector>

namespace baker {

// Pixels, and where they lie in the screen's SVG coordinates.
struct Cutout {
    Bitmap bitmap;
    Box box;
};

// One screen or picture, any part of which can be rendered on its own.
class Drawing {
public:
    // `svg` must outlive this. `definitions` holds the ids of its file.
    Drawing(Element svg, const Definitions& definitions, const Definitions& props);

    Element root() const { return svg_; }
    const Box& viewBox() const { return viewBox_; }

    // The whole viewBox, under the light of its root.
    Bitmap whole();
    // These elements as they appear in their places, cut to `limit` and trimmed. No bitmap if they leave no ink.
    Cutout cut(const std::vector<Element>& elements, const Box& limit, const std::string& light);

private:
    std::string isolate(const std::vector<Element>& elements) const;
    std::string inViewport(const std::string& body, const std::set<std::string>& references) const;
    void applyLight(const Cutout& cutout, const std::string& light);

    Element svg_;
    Box viewBox_;
    const Definitions& definitions_;
    const Definitions& props_;
    std::vector<Element> styles_;
    std::map<std::string, Cutout> lights_;
};

// The light that holds for an element, as "#id", or nothing.
std::string lightOf(Element element);

} // namespace baker
