#pragma once

#include "scene/ObjectLayer.h"

#include <vector>

/// The play scene's open layers: the room at the bottom, which is never removed, and above it what has been opened
/// from it. Only the top one is shown.
class LayerStack {
public:
    /// The layers become children of `node`.
    explicit LayerStack(engine::Node& node) : node_(node) {}

    /// Covers the top layer with this one, which it returns.
    ObjectLayer& push(engine::Ref<ObjectLayer> layer);
    /// Whether a layer is open above the bottom one.
    bool canPop() const { return layers_.size() > 1; }
    /// Uncovers and reloads the layer below the top, then closes the top one and calls `closed`. Only if canPop().
    void pop(const engine::Callback& closed);
    /// Takes every layer off at once, with no closing and no reload.
    void clear();

    const std::vector<engine::Ref<ObjectLayer>>& layers() const { return layers_; }
    /// Null while the stack is empty.
    ObjectLayer* top() const { return layers_.empty() ? nullptr : layers_.back().get(); }
    engine::Node& node() const { return node_; }

private:
    engine::Node& node_;
    std::vector<engine::Ref<ObjectLayer>> layers_;
};
