#pragma once

#include "baker/Layout.h"

namespace baker {

enum class Edge { Top, Bottom };

// Gives a view the two children that fill a tall screen above and below it.
void addStrips(Node& view, bool isWall);
// A small picture that carries the screen's edge on, ever softer and darker.
Bitmap stripPicture(const Layout& layout, Edge edge);

} // namespace baker
