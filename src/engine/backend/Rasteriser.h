#pragma once

#include "engine/backend/Mesh.h"

namespace engine {

/// Pixels to draw on, rows `pitch` pixels apart: a picture's own, or the window's, or a part of the window whose
/// first pixel lies at `left` and `top` in it.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;
    int top = 0;
};

/// Draws meshes on black as a graphics card would: the window's frames on X, and every frame without a window.
Pixels rasterise(const std::vector<Mesh>& meshes, int width, int height);
/// Over what the canvas shows.
void rasterise(const std::vector<Mesh>& meshes, Pixels& canvas);
/// Only on the rows from `top` to `bottom` of the window. Each pixel comes out as it would in the whole window, so
/// bands of it can be drawn side by side.
void rasterise(const std::vector<Mesh>& meshes, const Canvas& canvas, int top, int bottom);

} // namespace engine
