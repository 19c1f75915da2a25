#pragma once

namespace engine {

/// What a window keeps from one start to the next.
struct WindowPlace {
    /// In the pointer's units, out of fullscreen.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

} // namespace engine
