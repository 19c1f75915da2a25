#pragma once

#include "baker/Geometry.h"

#include <pugixml.hpp>

#include <functional>
#include <set>
#include <string>

namespace baker {

using Element = pugi::xml_node;

pugi::xml_document parseSvg(const std::string& text);
std::string markup(Element element);
// Visits the element and all elements within it.
void forEachElement(Element element, const std::function<void(Element)>& visit);
// The ids that an element, or anything within it, refers to.
std::set<std::string> referencesOf(Element element);
// False for what only serves other elements: definitions, gradients, clips and the like.
bool isDrawn(Element element);

Box parseBox(const std::string& text);
Box viewBoxOf(Element svg);
// The bounds of a <rect> in the screen's coordinates.
Box rectBounds(Element rect);

} // namespace baker
