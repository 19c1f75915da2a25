#pragma once

#include "engine/backend/Mesh.h"

namespace engine {

/// Keeps the meshes of the last frame drawn, and finds the part of the window that the next one changes: the boxes
/// of the meshes that are not in both, where they were and where they are. Elsewhere the last frame's pixels stay.
class Redraw {
public:
    /// Where the next frame has to be drawn, in boxes that do not overlap: none when it looks as the last one did, and
    /// the whole window when most of it changed, when the window has another size, or after forget().
    std::vector<PixelBox> next(std::vector<Mesh> meshes, const PixelBox& window);
    /// The pixels that were drawn have been lost.
    void forget() { drawn_.reset(); }

private:
    struct Drawn {
        std::vector<Mesh> meshes;
        PixelBox window;
    };
    std::optional<Drawn> drawn_;
};

/// What draws the frame anew within the boxes, over the last one: black, then what the meshes draw there.
std::vector<Mesh> within(std::vector<Mesh> meshes, const std::vector<PixelBox>& boxes);

} // namespace engine
