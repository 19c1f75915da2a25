/*
 * Finds the pairs of circles that have begun to overlap and tells the handler about them. A step
 * first places the circles of nodes that are in the scene, then tests every pair and compares the
 * overlaps with those of the step before. Bodies hold their nodes weakly, so a circle never keeps
 * its node alive.
 */
#include "engine/Scene.h"

#include "engine/Runtime.h"

namespace engine {

void Scene::addCircle(Node& node, Circle circle) {
    bodies_.push_back({node.weak_from_this(), circle, nextBodyId_++});
}

void Scene::onContactBegin(std::function<void(const Contact&)> handler) {
    contactHandler_ = std::move(handler);
}

bool Scene::holds(const Node& node) const {
    return &node == this || (node.parent() && holds(*node.parent()));
}

void Scene::reportContacts() {
    if (bodies_.empty()) {
        return;
    }
    struct Placed {
        Body body;
        Vec2 center;
        float radius = 0;
    };
    std::vector<Placed> placed;
    for (Body& body : bodies_) {
        const Ref<Node> node = body.node.lock();
        if (node && holds(*node)) {
            body.hasArrived = true;
            const Transform world = node->toWorld();
            // The radius follows the horizontal scale: 10 becomes 20 at a scale of 2, whatever the
            // rotation.
            placed.push_back(
                {body, world.apply(node->size().center()), body.circle.radius * std::hypot(world.a, world.b)});
        } else if (body.hasArrived) {
            // A node that has yet to join the scene keeps its circle waiting; one that was here
            // and left loses it for good.
            body.node.reset();
        }
    }
    std::erase_if(bodies_, [](const Body& body) { return body.node.expired(); });

    const std::vector<std::pair<int, int>> before = std::exchange(overlaps_, {});
    // Works on copies, since a handler may add circles and so move the elements of bodies_. Bodies
    // stay in the order of their ids, so the pairs come out sorted, as the binary search needs.
    for (auto a = placed.begin(); a != placed.end(); ++a) {
        for (auto b = a + 1; b != placed.end(); ++b) {
            const Circle& circleA = a->body.circle;
            const Circle& circleB = b->body.circle;
            if (!(circleA.category & circleB.contactMask) || !(circleB.category & circleA.contactMask) ||
                (a->center - b->center).length() >= a->radius + b->radius) {
                continue;
            }
            // Noted even without a handler, so one set later hears nothing of pairs that already
            // overlap.
            overlaps_.emplace_back(a->body.id, b->body.id);
            if (!contactHandler_ || std::ranges::binary_search(before, overlaps_.back())) {
                continue;
            }
            // An earlier contact of this step may have removed either node, and this one may replace the handler.
            if (const Ref<Node> nodeA = a->body.node.lock(), nodeB = b->body.node.lock();
                nodeA && nodeB && nodeA != nodeB && nodeA->isRunning() && nodeB->isRunning()) {
                const auto handler = contactHandler_;
                handler({*nodeA, *nodeB, circleA.category, circleB.category});
            }
            runtime().scheduler.collect();
        }
    }
}

} // namespace engine
