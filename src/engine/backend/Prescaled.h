#pragma once

#include "engine/backend/Rasteriser.h"

#include <functional>

namespace engine {

/// Keeps each large picture that stands still in the window filtered once at its size there, its texels one to a
/// pixel. A frame that draws part of it again then blends those texels, where it would have filtered them from the
/// picture, and its pixels come out the same: a wall costs little under the steam that moves over it.
class Prescaled {
public:
    using Draw = std::function<void(const std::vector<Mesh>&, const Canvas&)>;

    /// The whole frame's meshes, each such picture drawn from its copy: once it has stood still for a frame, where
    /// the frame is drawn within the boxes. `draw` draws the copies.
    std::vector<Mesh> apply(std::vector<Mesh> meshes, const PixelBox& window, const std::vector<PixelBox>& boxes,
                            const Draw& draw);
    std::vector<Mesh> apply(std::vector<Mesh> meshes, const PixelBox& window, const std::vector<PixelBox>& boxes);

private:
    struct Kept {
        /// Unclipped.
        Mesh picture;
        /// Null until it is made.
        Ref<Pixels> copy;
        PixelBox box;
    };

    static void copy(Kept& kept, const PixelBox& window, const Draw& draw);

    std::vector<Kept> kept_;
    PixelBox window_;
};

} // namespace engine
