#pragma once

#include "engine/backend/Mesh.h"

namespace engine {

/// Draws soft pictures that come one after another, such as the puffs of a cloud of steam, together in a layer at half
/// the window's density, and lays it over the window at twice its size. A large window would otherwise pay for four
/// pixels where one shows all there is of a blur, and steam is most of what moves. Only soft meshes are drawn so:
/// toMeshes() marks them where the window is dense enough that the layer is still as fine as a smaller window.
class SoftLayers {
public:
    /// Each run of soft meshes as one: the layer of the last frame where they were the same, else a new one.
    std::vector<Mesh> apply(std::vector<Mesh> meshes);

private:
    struct Kept {
        std::vector<Mesh> soft;
        Mesh layer;
    };

    static Mesh layerOf(const std::vector<Mesh>& soft);

    std::vector<Kept> kept_;
};

} // namespace engine
