#pragma once

#include "engine/Node.h"
#include "engine/Painter.h"

namespace engine {

/// The shown nodes of a tree, back to front. Drawing and touches both go by it, so they cannot disagree.
class SceneWalk {
public:
    /// `root` may be null.
    explicit SceneWalk(Node* root, std::optional<Rect> clip = {});

    void paint(DrawList& list) const;
    void appendNodes(std::vector<Node*>& nodes) const;
    /// Adds the nodes that claim a touch, topmost first, and tells whether one of them swallows it.
    bool appendClaimants(Vec2 location, std::vector<Node*>& nodes) const;

private:
    struct Entry {
        Node* node = nullptr;
        Painter::Style style;
        int globalZ = 0;
    };

    void visit(Node& node, const Entry& inherited);

    std::vector<Entry> entries_;
};

} // namespace engine
