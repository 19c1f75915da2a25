#pragma once

#include "engine/Node.h"

namespace engine {

/// Builds the nodes of a baked layout under a new root. Throws an Error when the file is missing or broken.
Ref<Node> loadLayout(std::string_view file);

} // namespace engine
