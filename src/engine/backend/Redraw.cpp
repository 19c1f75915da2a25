#include "engine/backend/Redraw.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Beyond this share of the window, one whole frame costs less than its pieces.
constexpr double LARGEST_SHARE = 0.5;
/// Each box is one more clip for every mesh under it.
constexpr std::size_t MOST_BOXES = 32;
/// Pixels that two boxes may take in besides their own and still be drawn as one.
constexpr long SPARE_PIXELS = 16 * 16;
/// A hull of two boxes that overlap may add this share of their own pixels, and still be drawn as one.
constexpr long LOOSEST_HULL = 4;
/// How far ahead in the other frame a mesh is looked for, where something was added or taken away.
constexpr std::size_t LOOKAHEAD = 32;

long areaOf(const PixelBox& box) {
    return box.isEmpty() ? 0 : static_cast<long>(box.width()) * box.height();
}

PixelBox hull(const PixelBox& one, const PixelBox& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

long waste(const PixelBox& one, const PixelBox& other) {
    return areaOf(hull(one, other)) - areaOf(one) - areaOf(other);
}

/// Boxes that never overlap: one that touches another takes it in.
class Boxes {
public:
    explicit Boxes(const PixelBox& window) : window_(window) {}

    void add(PixelBox box) {
        box = box & window_;
        if (box.isEmpty()) {
            return;
        }
        for (auto other = boxes_.begin(); other != boxes_.end();) {
            if (!(box & *other).isEmpty() || waste(box, *other) <= SPARE_PIXELS) {
                box = hull(box, *other);
                boxes_.erase(other);
                other = boxes_.begin();
            } else {
                ++other;
            }
        }
        boxes_.push_back(box);
    }

    /// The pair that wastes least becomes one, until there are few enough.
    std::vector<PixelBox> take() && {
        while (boxes_.size() > MOST_BOXES) {
            std::pair<std::size_t, std::size_t> best{0, 1};
            for (std::size_t i = 0; i < boxes_.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                    if (waste(boxes_[i], boxes_[j]) < waste(boxes_[best.first], boxes_[best.second])) {
                        best = {i, j};
                    }
                }
            }
            const PixelBox merged = hull(boxes_[best.first], boxes_[best.second]);
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best.second));
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best.first));
            add(merged);
        }
        return std::move(boxes_);
    }

private:
    PixelBox window_;
    std::vector<PixelBox> boxes_;
};

/// Boxes that are near each other become their hull, where that draws little more than the two.
std::vector<PixelBox> clustered(std::vector<PixelBox> boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size();) {
                const long overlap = areaOf(boxes[i] & boxes[j]);
                const long both = areaOf(boxes[i]) + areaOf(boxes[j]) - overlap;
                const long extra = areaOf(hull(boxes[i], boxes[j])) - both;
                if (extra <= SPARE_PIXELS || (overlap > 0 && extra <= both / LOOSEST_HULL)) {
                    boxes[i] = hull(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return boxes;
}

/// Each box less what those before it cover.
std::vector<PixelBox> apart(const std::vector<PixelBox>& boxes) {
    std::vector<PixelBox> placed;
    for (const PixelBox& box : boxes) {
        std::vector<PixelBox> pieces{box};
        for (const PixelBox& other : placed) {
            pieces = without(pieces, other);
        }
        placed.insert(placed.end(), pieces.begin(), pieces.end());
    }
    return placed;
}

/// What a frame has to draw again, given where its changes are: their hulls where those are tight, else the pieces
/// of their union; and where that makes too many, hulls.
std::vector<PixelBox> toDraw(const std::vector<PixelBox>& changes, const PixelBox& window) {
    const std::vector<PixelBox> near = clustered(changes);
    if (std::vector<PixelBox> pieces = apart(near); pieces.size() <= MOST_BOXES) {
        return pieces;
    }
    Boxes hulls(window);
    for (const PixelBox& box : near) {
        hulls.add(box);
    }
    return std::move(hulls).take();
}

void addReach(std::vector<PixelBox>& boxes, const Mesh& mesh) {
    for (const PixelBox& clip : mesh.clips) {
        boxes.push_back(clip);
    }
}

/// The meshes of one frame that have their twin, in the same order, in the other do not change its pixels: a pixel
/// looks the same in both frames when the same meshes cover it.
void addDifferences(std::vector<PixelBox>& boxes, const std::vector<Mesh>& before, const std::vector<Mesh>& after) {
    std::size_t i = 0;
    std::size_t j = 0;
    const auto ahead = [](const std::vector<Mesh>& meshes, std::size_t from, const Mesh& wanted) {
        const std::size_t end = std::min(meshes.size(), from + LOOKAHEAD);
        for (std::size_t k = from; k < end; ++k) {
            if (meshes[k] == wanted) {
                return k - from;
            }
        }
        return LOOKAHEAD;
    };
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t gone = ahead(before, i + 1, after[j]);
        const std::size_t added = ahead(after, j + 1, before[i]);
        if (gone < LOOKAHEAD && gone <= added) {
            for (const std::size_t end = i + 1 + gone; i < end; ++i) {
                addReach(boxes, before[i]);
            }
        } else if (added < LOOKAHEAD) {
            for (const std::size_t end = j + 1 + added; j < end; ++j) {
                addReach(boxes, after[j]);
            }
        } else {
            addReach(boxes, before[i++]);
            addReach(boxes, after[j++]);
        }
    }
    for (; i < before.size(); ++i) {
        addReach(boxes, before[i]);
    }
    for (; j < after.size(); ++j) {
        addReach(boxes, after[j]);
    }
}

/// The pixels that an opaque mesh sets whatever lay under them: those whose centres lie in an upright rectangle.
std::optional<PixelBox> filledBy(const Mesh& mesh) {
    if (mesh.blend != Mesh::Blend::Replace || mesh.vertices.empty()) {
        return std::nullopt;
    }
    Vec2 low = mesh.vertices.front().position;
    Vec2 high = low;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // Two triangles, each corner on the rectangle's.
    if (mesh.vertices.size() != 6 || !std::ranges::all_of(mesh.vertices, [&](const Mesh::Vertex& vertex) {
            return (vertex.position.x == low.x || vertex.position.x == high.x) &&
                   (vertex.position.y == low.y || vertex.position.y == high.y);
        })) {
        return std::nullopt;
    }
    // The pixels whose centres lie inside, even if a rasteriser moves a corner by a fraction.
    constexpr float SUBPIXEL = 1.0f / 64;
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(std::clamp(edge, -1e6f, 1e6f))); };
    const PixelBox box{nearest(low.x + SUBPIXEL), nearest(low.y + SUBPIXEL), nearest(high.x - SUBPIXEL),
                       nearest(high.y - SUBPIXEL)};
    if (box.isEmpty()) {
        return std::nullopt;
    }
    return box;
}

} // namespace

std::vector<PixelBox> Redraw::next(std::vector<Mesh> meshes, const PixelBox& window) {
    const std::optional<Drawn> last = std::exchange(drawn_, Drawn{std::move(meshes), window});
    if (!last || last->window != window) {
        return {window};
    }
    std::vector<PixelBox> changes;
    addDifferences(changes, last->meshes, drawn_->meshes);
    std::vector<PixelBox> inWindow;
    for (const PixelBox& change : changes) {
        if (const PixelBox box = change & window; !box.isEmpty()) {
            inWindow.push_back(box);
        }
    }
    std::vector<PixelBox> changed = toDraw(inWindow, window);
    long area = 0;
    for (const PixelBox& box : changed) {
        area += areaOf(box);
    }
    if (static_cast<double>(area) > LARGEST_SHARE * static_cast<double>(areaOf(window))) {
        return {window};
    }
    return changed;
}

std::vector<Mesh> within(std::vector<Mesh> meshes, const std::vector<PixelBox>& boxes) {
    for (Mesh& mesh : meshes) {
        std::vector<PixelBox> clips;
        for (const PixelBox& clip : mesh.clips) {
            for (const PixelBox& box : boxes) {
                if (const PixelBox part = clip & box; !part.isEmpty()) {
                    clips.push_back(part);
                }
            }
        }
        mesh.clips = std::move(clips);
    }
    std::erase_if(meshes, [](const Mesh& mesh) { return mesh.clips.empty(); });
    // Black only where no opaque picture will be drawn over it.
    std::vector<PixelBox> bare = boxes;
    for (const Mesh& mesh : meshes) {
        if (const std::optional<PixelBox> filled = filledBy(mesh)) {
            for (const PixelBox& clip : mesh.clips) {
                bare = without(bare, clip & *filled);
            }
        }
    }
    std::vector<Mesh> blanks;
    for (const PixelBox& box : bare) {
        const auto left = static_cast<float>(box.left);
        const auto top = static_cast<float>(box.top);
        const auto right = static_cast<float>(box.right);
        const auto bottom = static_cast<float>(box.bottom);
        Mesh& blank = blanks.emplace_back(Mesh{.color = BLACK, .blend = Mesh::Blend::Replace, .clips = {box}});
        for (const Vec2 corner : {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, top},
                                  Vec2{right, bottom}, Vec2{left, bottom}}) {
            blank.vertices.push_back({corner, {}});
        }
    }
    blanks.insert(blanks.end(), std::make_move_iterator(meshes.begin()), std::make_move_iterator(meshes.end()));
    return blanks;
}

} // namespace engine
