#pragma once

#include "baker/Layout.h"

namespace baker {

// Rejects data- attributes that mean nothing, or nothing on an element without a name.
void checkAttributeNames(Element element);
// A node with all that its element's data- attributes say, but for its art, box and children.
Node readNode(Element element);
// The value of an attribute that must be one of the choices; the first is its default.
std::string readChoice(Element element, const char* name, const std::vector<std::string>& choices);
Point readPair(Element element, const char* name, Point fallback);

} // namespace baker
