#include "scene/BaseLayer.h"

#include "core/GameManager.h"
#include "engine/Layout.h"

using namespace engine;

Ref<BaseLayer> BaseLayer::create(Color fill, Opacity opacity) {
    return make<BaseLayer>(fill, opacity);
}

void BaseLayer::setWidgetEvent(Widget& widget, Callback callback) {
    widget.onTap([callback = std::move(callback)] {
        if (!GameManager::isTouch) {
            callback();
        }
    });
}

// The box is not taken to the world: on a tablet the scene lies lower, and a layer still has to cover the screen.
bool BaseLayer::hitTest(Vec2 location) const {
    return size() != Size{} && boundingBox().contains(location);
}

Node& BaseLayer::addLayout(std::string_view file) {
    return addChild(loadLayout(file));
}
