#pragma once

#include "engine/Node.h"

namespace engine {

/// Shows a movie with its sound, as large as fits its box, on black. Anchored at its centre.
class VideoPlayer : public Node {
public:
    /// A name on the search paths, or a full path.
    void play(std::string_view file);
    void stop();
};

} // namespace engine
