#pragma once

#include "engine/Node.h"

namespace engine {

/// A circle around the centre of a node. It goes where the node goes, and scales with it.
struct Circle {
    float radius = 0;
    unsigned category = 0;
    /// Two circles make contact when each one's category is in the other's mask.
    unsigned contactMask = 0;
};

struct Contact {
    Node& a;
    Node& b;
    unsigned categoryA = 0;
    unsigned categoryB = 0;
};

/// The root of what is shown, and the world in which circles meet.
class Scene : public Node {
public:
    /// The circle lasts as long as the node is in the scene.
    void addCircle(Node& node, Circle circle);
    /// Called in each step for each pair of circles that has begun to overlap.
    void onContactBegin(std::function<void(const Contact&)> handler);

private:
    friend class Director;

    struct Body {
        std::weak_ptr<Node> node;
        Circle circle;
        int id = 0;
        bool hasArrived = false;
    };

    void reportContacts();
    bool holds(const Node& node) const;

    std::vector<Body> bodies_;
    /// The ids of the pairs that overlapped in the last step, sorted.
    std::vector<std::pair<int, int>> overlaps_;
    std::function<void(const Contact&)> contactHandler_;
    int nextBodyId_ = 0;
};

} // namespace engine
