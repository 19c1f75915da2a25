/*
 * Keeps a vector of layers in step with a node's children, its last element being the top. Pushing
 * hides the old top; popping shows and reloads the layer below before the top one closes.
 */
#include "scene/LayerStack.h"

#include <algorithm>

using namespace engine;

ObjectLayer& LayerStack::push(Ref<ObjectLayer> layer) {
    if (ObjectLayer* covered = top()) {
        covered->setVisible(false);
    }
    layers_.push_back(layer);
    ObjectLayer& pushed = node_.addChild(std::move(layer));
    pushed.setCascadeColor(true);
    return pushed;
}

void LayerStack::pop(const Callback& closed) {
    // This reference keeps the layer alive while it leaves both its parent and the vector.
    const Ref<ObjectLayer> top = layers_.back();
    ObjectLayer& below = *layers_[layers_.size() - 2];
    below.setVisible(true);
    below.loadLayer();
    top->close([this, &top, &closed] {
        top->removeFromParent();
        std::erase(layers_, top);
        closed();
    });
}

void LayerStack::clear() {
    for (const Ref<ObjectLayer>& layer : layers_) {
        layer->removeFromParent();
    }
    layers_.clear();
}
