/*
 * Declares a node that collects strokes as triangles, for painting in the order drawn.
 */
#pragma once

#include "engine/Node.h"

namespace engine {

/// Round-ended strokes.
class DrawNode : public Node {
public:
    void drawDot(Vec2 center, float radius, Color color);
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear();

protected:
    void paint(Painter& painter) const override;

private:
    // Consecutive strokes of one colour; each three corners make a triangle.
    struct Batch {
        Color color;
        std::vector<Vec2> corners;
    };

    std::vector<Batch> batches_;
};

} // namespace engine
