#include "engine/backend/Prescaled.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Smaller ones cost little to filter, and would only fill the memory.
constexpr long FEWEST_PIXELS = 128 * 128;

long areaOf(const PixelBox& box) {
    return box.isEmpty() ? 0 : static_cast<long>(box.width()) * box.height();
}

/// The pixels whose centres its corners could hold, within the window.
PixelBox reachOf(const Mesh& mesh, const PixelBox& window) {
    if (mesh.vertices.empty()) {
        return {};
    }
    Vec2 low = mesh.vertices.front().position;
    Vec2 high = low;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    const auto whole = [](float at) { return static_cast<int>(std::clamp(at, -1e6f, 1e6f)); };
    return PixelBox{whole(std::floor(low.x)), whole(std::floor(low.y)), whole(std::ceil(high.x)) + 1,
                    whole(std::ceil(high.y)) + 1} &
           window;
}

bool reaches(const Mesh& mesh, const std::vector<PixelBox>& boxes) {
    return std::ranges::any_of(mesh.clips, [&](const PixelBox& clip) {
        return std::ranges::any_of(boxes, [&](const PixelBox& box) { return !(clip & box).isEmpty(); });
    });
}

/// The same corners, on the copy: on the subpixels that the rasteriser takes them to, so that they cover the same
/// pixels, and each pixel on its own texel.
std::vector<Mesh::Vertex> onCopy(std::vector<Mesh::Vertex> vertices, const PixelBox& box) {
    constexpr float SUBPIXELS = 256;
    for (Mesh::Vertex& vertex : vertices) {
        const auto snapped = [&](float at) { return std::round(std::clamp(at, -1e6f, 1e6f) * SUBPIXELS) / SUBPIXELS; };
        vertex.position = {snapped(vertex.position.x), snapped(vertex.position.y)};
        vertex.uv = {(vertex.position.x - static_cast<float>(box.left)) / static_cast<float>(box.width()),
                     (vertex.position.y - static_cast<float>(box.top)) / static_cast<float>(box.height())};
    }
    return vertices;
}

} // namespace

std::vector<Mesh> Prescaled::apply(std::vector<Mesh> meshes, const PixelBox& window,
                                   const std::vector<PixelBox>& boxes) {
    return apply(std::move(meshes), window, boxes, [](const std::vector<Mesh>& drawn, const Canvas& canvas) {
        rasterise(drawn, canvas, canvas.top, canvas.top + canvas.height);
    });
}

std::vector<Mesh> Prescaled::apply(std::vector<Mesh> meshes, const PixelBox& window, const std::vector<PixelBox>& boxes,
                                   const Draw& draw) {
    // A copy holds only what lay within the window it was made for.
    if (std::exchange(window_, window) != window) {
        kept_.clear();
    }
    std::vector<Kept> kept;
    for (Mesh& mesh : meshes) {
        if (!mesh.texture || areaOf(reachOf(mesh, window)) < FEWEST_PIXELS) {
            continue;
        }
        Mesh picture = mesh;
        picture.clips.clear();
        const auto last = std::ranges::find_if(kept_, [&](const Kept& one) { return one.picture == picture; });
        if (last == kept_.end()) {
            kept.push_back({std::move(picture)});
            continue;
        }
        Kept& still = kept.emplace_back(std::move(*last));
        kept_.erase(last);
        if (!still.copy && reaches(mesh, boxes)) {
            copy(still, window, draw);
        }
        if (still.copy) {
            mesh.vertices = onCopy(mesh.vertices, still.box);
            mesh.texture = still.copy;
            mesh.revision = 0;
        }
    }
    kept_ = std::move(kept);
    return meshes;
}

void Prescaled::copy(Kept& kept, const PixelBox& window, const Draw& draw) {
    const PixelBox reach = reachOf(kept.picture, window);
    // Clear where the picture does not reach, where no pixel of the copy is drawn.
    auto copy = std::make_shared<Pixels>(
        Pixels{reach.width(), reach.height(), PixelData(static_cast<std::size_t>(areaOf(reach)), 0), false});
    draw({{.vertices = kept.picture.vertices,
           .texture = kept.picture.texture,
           .color = WHITE,
           .blend = Mesh::Blend::Copy,
           .clips = {reach}}},
         {copy->data.data(), reach.width(), reach.height(), reach.width(), reach.left, reach.top});
    kept.copy = std::move(copy);
    kept.box = reach;
}

} // namespace engine
