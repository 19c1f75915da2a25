#pragma once

#include "engine/backend/Mesh.h"

namespace engine {

/// Draws meshes on black as a graphics card would, for where there is none.
Pixels rasterise(const std::vector<Mesh>& meshes, int width, int height);
/// Over what the canvas shows.
void rasterise(const std::vector<Mesh>& meshes, Pixels& canvas);

} // namespace engine
