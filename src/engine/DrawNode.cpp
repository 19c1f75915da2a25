/*
 * Turns round-ended strokes into triangles as they are drawn and keeps them until clear(), so
 * painting only hands them on. A dot is a stroke of no length.
 */
#include "engine/DrawNode.h"

#include "engine/Painter.h"

#include <numbers>

namespace engine {

namespace {

constexpr int SIDES_PER_CAP = 8;

} // namespace

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    drawSegment(center, center, radius, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    std::vector<Vec2> outline;
    float capStart = std::atan2(to.y - from.y, to.x - from.x) - HALF_TURN / 2;
    // A half circle around `to`, then one around `from`; the straight sides arise between them.
    for (const Vec2 end : {to, from}) {
        for (int i = 0; i <= SIDES_PER_CAP; ++i) {
            const float angle = capStart + HALF_TURN * static_cast<float>(i) / SIDES_PER_CAP;
            outline.push_back(end + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        capStart += HALF_TURN;
    }

    // Only the last batch grows, which keeps the drawing order: red, blue, red makes three
    // batches.
    if (batches_.empty() || batches_.back().color != color) {
        batches_.push_back({color});
    }
    std::vector<Vec2>& corners = batches_.back().corners;
    // The outline is convex, so a fan fills it: 18 points give 16 triangles.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        corners.insert(corners.end(), {outline[0], outline[i - 1], outline[i]});
    }
}

void DrawNode::clear() {
    batches_.clear();
}

void DrawNode::paint(Painter& painter) const {
    for (const Batch& batch : batches_) {
        painter.draw(DrawTriangles{batch.corners}, batch.color);
    }
}

} // namespace engine
