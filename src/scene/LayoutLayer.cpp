/*
 * Loads a layout and finds the nodes that a screen addresses by name. The helpers that show, fade,
 * animate or bind a node go through node(), which needs the root and the front view, so
 * loadViews() has to run before them with at least one name.
 */
#include "scene/LayoutLayer.h"

using namespace engine;

void LayoutLayer::loadViews(const std::vector<std::string_view>& names) {
    root_ = &addLayout(layerName());
    for (const std::string_view name : names) {
        views.push_back(&root_->child<Widget>(name));
    }
}

std::string_view LayoutLayer::screenName() const {
    const std::string_view file = layerName();
    return file.substr(0, file.rfind('.'));
}

Node& LayoutLayer::scopeOf(std::string_view path) const {
    // A name found in both places means the front view's node; one found in neither is looked up
    // under the root.
    return front().findChild(path) ? front() : *root_;
}

void LayoutLayer::showIf(std::string_view path, bool shown) const {
    node<Node>(path).setVisible(shown);
}

void LayoutLayer::opaqueIf(std::string_view path, bool opaque) const {
    node<Node>(path).setOpacity(opaque ? 255 : 0);
}

void LayoutLayer::touchableIf(std::string_view path, bool touchable) const {
    node(path).setTouchEnabled(touchable);
}

void LayoutLayer::animate(std::string_view path, const Action& action) const {
    node<Node>(path).run(action);
}

void LayoutLayer::burst(std::string_view path) const {
    ParticleSystem& system = particles(path);
    system.resetSystem();
    // The delay is scheduled on the particle node, not on this layer.
    system.after(0.2f, [&system] { system.stopSystem(); });
}

void LayoutLayer::onTap(std::string_view path, Callback callback) {
    setWidgetEvent(node(path), std::move(callback));
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}
