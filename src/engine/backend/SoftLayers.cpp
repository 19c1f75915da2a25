/*
 * Replaces each run of neighbouring soft meshes with a single mesh, textured with the run drawn at
 * half size. apply() walks the frame in order and passes other meshes through, so what lies under
 * or over a run stays there. A run equal to one in kept_ takes its layer from there; otherwise
 * layerOf() rasterises it. kept_ then holds this frame's runs alone, so a layer unused for one
 * frame is let go.
 */
#include "engine/backend/SoftLayers.h"

#include "engine/backend/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Window pixels to a pixel of the layer, across and down.
constexpr int STRETCH = 2;

/// Rounded down to the layer's grid, which stays where it is as the run moves: else its pixels would shimmer. Clips
/// lie within the window, from 0.
int gridAt(int at) {
    return at / STRETCH * STRETCH;
}

/// Where any of them may draw, once, in boxes that do not overlap.
std::vector<PixelBox> unionOf(const std::vector<Mesh>& meshes) {
    std::vector<PixelBox> all;
    for (const Mesh& mesh : meshes) {
        for (const PixelBox& clip : mesh.clips) {
            std::vector<PixelBox> pieces{clip};
            for (const PixelBox& taken : all) {
                // Cuts off what earlier clips cover, or the layer would be blended twice there:
                // clips from 0 to 10 and from 5 to 15 across become 0 to 10 and 10 to 15.
                pieces = without(pieces, taken);
            }
            all.insert(all.end(), pieces.begin(), pieces.end());
        }
    }
    return all;
}

// A mesh without clips has to stay out, since layerOf() starts from the first clip of the run.
bool canShare(const Mesh& mesh) {
    return mesh.soft && mesh.texture && mesh.blend == Mesh::Blend::Over && !mesh.clips.empty();
}

} // namespace

std::vector<Mesh> SoftLayers::apply(std::vector<Mesh> meshes) {
    std::vector<Mesh> shown;
    std::vector<Kept> kept;
    for (auto mesh = meshes.begin(); mesh != meshes.end();) {
        if (!canShare(*mesh)) {
            shown.push_back(std::move(*mesh++));
            continue;
        }
        const auto end = std::find_if_not(mesh, meshes.end(), canShare);
        std::vector<Mesh> soft(std::make_move_iterator(mesh), std::make_move_iterator(end));
        mesh = end;
        const auto last = std::ranges::find_if(kept_, [&](const Kept& one) { return one.soft == soft; });
        if (last != kept_.end()) {
            kept.push_back(std::move(*last));
            // Its contents have been moved out, so it must not be found again: a second equal run
            // in this frame gets a layer of its own.
            kept_.erase(last);
        } else {
            Mesh layer = layerOf(soft);
            kept.push_back({std::move(soft), std::move(layer)});
        }
        shown.push_back(kept.back().layer);
    }
    kept_ = std::move(kept);
    return shown;
}

Mesh SoftLayers::layerOf(const std::vector<Mesh>& soft) {
    std::vector<PixelBox> clips = unionOf(soft);
    PixelBox reach{clips.front()};
    for (const PixelBox& clip : clips) {
        reach = {std::min(reach.left, clip.left), std::min(reach.top, clip.top), std::max(reach.right, clip.right),
                 std::max(reach.bottom, clip.bottom)};
    }
    // A clear pixel of the layer all round, so that filtering its edge brings in nothing.
    const int left = gridAt(reach.left) - STRETCH;
    const int top = gridAt(reach.top) - STRETCH;
    // Rounded up, to cover an odd last pixel and still leave the clear one. For a reach from 5 to
    // 13, left is 2 and the width (13 + 2 - 2 + 1) / 2 = 7, so the layer ends at 2 + 14 = 16.
    const int width = (reach.right + STRETCH - left + STRETCH - 1) / STRETCH;
    const int height = (reach.bottom + STRETCH - top + STRETCH - 1) / STRETCH;
    auto layer = std::make_shared<Pixels>(
        Pixels{width, height, PixelData(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0), false});

    const auto onLayer = [&](Vec2 at) {
        return Vec2{(at.x - static_cast<float>(left)) / STRETCH, (at.y - static_cast<float>(top)) / STRETCH};
    };
    std::vector<Mesh> drawn;
    for (const Mesh& mesh : soft) {
        Mesh& onIt = drawn.emplace_back(mesh);
        for (Mesh::Vertex& vertex : onIt.vertices) {
            vertex.position = onLayer(vertex.position);
        }
        onIt.blend = Mesh::Blend::IntoLayer;
        onIt.clips = {{0, 0, width, height}};
        onIt.soft = false;
    }
    rasterise(drawn, {layer->data.data(), width, height, width}, 0, height);

    Mesh shown{.texture = std::move(layer), .color = WHITE, .blend = Mesh::Blend::Layer, .clips = std::move(clips)};
    const auto right = static_cast<float>(left + STRETCH * width);
    const auto bottom = static_cast<float>(top + STRETCH * height);
    // Two triangles over the whole layer, not just the reach, so that each of its pixels covers
    // exactly two by two of the window's.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        shown.vertices.push_back({{std::lerp(static_cast<float>(left), right, corner.x),
                                   std::lerp(static_cast<float>(top), bottom, corner.y)},
                                  corner});
    }
    return shown;
}

} // namespace engine
