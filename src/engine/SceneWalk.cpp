/*
 * Flattens the visible part of a tree into a list in drawing order, with the style of each node
 * worked out from its ancestors. Painting runs through the list forwards, and touches run through
 * it backwards, so the topmost node is asked first. The entries point at nodes without owning
 * them, so a walk is good only while those nodes live.
 */
#include "engine/SceneWalk.h"

#include <algorithm>

namespace engine {

SceneWalk::SceneWalk(Node* root, std::optional<Rect> clip) {
    if (root) {
        visit(*root, {.style = {.clip = clip}});
        // Stable, so nodes of equal global z keep the order of the tree.
        std::ranges::stable_sort(entries_, {}, &Entry::globalZ);
    }
}

void SceneWalk::visit(Node& node, const Entry& inherited) {
    if (!node.visible_) {
        return;
    }
    const Painter::Style& outer = inherited.style;
    Entry own{
        &node,
        {outer.toWorld * node.toParent(), outer.tint * node.color_, modulate(outer.opacity, node.opacity_), outer.clip},
        node.globalZ_.value_or(inherited.globalZ)};
    if (node.clipping_) {
        // The clip is upright in the world, so a rotated node cuts to the bounds around its turned
        // box.
        const Rect bounds = own.style.toWorld.bounds(node.box());
        own.style.clip = outer.clip ? outer.clip->intersection(bounds) : bounds;
    }
    Entry passedOn = own;
    // Without the cascade, children take what the node itself inherited, not plain white.
    if (!node.cascadeColor_) {
        passedOn.style.tint = outer.tint;
    }
    if (!node.cascadeOpacity_) {
        passedOn.style.opacity = outer.opacity;
    }

    auto child = node.children_.begin();
    // Relies on children_ being sorted by local z: the negative ones go beneath the node, the rest
    // above its inlay.
    for (; child != node.children_.end() && (*child)->localZ_ < 0; ++child) {
        visit(**child, passedOn);
    }
    entries_.push_back(own);
    if (node.inlay_) {
        visit(*node.inlay_, passedOn);
    }
    for (; child != node.children_.end(); ++child) {
        visit(**child, passedOn);
    }
}

void SceneWalk::paint(DrawList& list) const {
    for (const Entry& entry : entries_) {
        // A fully transparent node is not painted, but its entry stays and can still claim
        // touches.
        if (entry.style.opacity > 0) {
            Painter painter(list, entry.style);
            entry.node->paint(painter);
        }
    }
}

void SceneWalk::appendNodes(std::vector<Node*>& nodes) const {
    for (const Entry& entry : entries_) {
        nodes.push_back(entry.node);
    }
}

bool SceneWalk::appendClaimants(Vec2 location, std::vector<Node*>& nodes) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const std::optional<Rect>& clip = entry->style.clip;
        if ((!clip || clip->contains(location)) && entry->node->hitTest(location)) {
            nodes.push_back(entry->node);
            if (entry->node->swallowsTouches_) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
