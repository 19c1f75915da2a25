/*
 * Rebuilds the layout's map as a copy on a black panel inside a scroll view, which pans both ways
 * at one magnification.
 */
#include "rooms/views09_12/Binoculars10.h"

#include "engine/MyScrollView.h"

using namespace engine;

namespace {
constexpr Size SCREEN{640, 1385};
constexpr Vec2 PANEL_AT{220, 392.5f};
constexpr float MAP_SCALE = 0.5f;
constexpr float ZOOM = 4;
} // namespace

void Binoculars10::build() {
    createScrollView();
}

void Binoculars10::createScrollView() {
    Widget& map = node("map");
    // The Ref keeps the copy alive until the panel takes it as a child.
    const Ref<Node> copy = map.clone();

    auto panel = make<ImageView>("white.jpg");
    panel->setSize(SCREEN);
    panel->setColor(BLACK);
    // The black is the panel's alone.
    panel->setCascadeColor(false);
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition(PANEL_AT);

    auto scroll = MyScrollView::create(SCREEN, panel);
    scroll->setPosition({0, 0});
    copy->setPosition(SCREEN.center());
    copy->setAnchor({0.5f, 0.5f});
    // Half size under a zoom of 4 shows the map at twice its unscaled size.
    copy->setScale(MAP_SCALE);
    panel->addChild(copy);

    scroll->setClipping(false);
    scroll->setDirection(ScrollView::Direction::Both);
    // Equal limits pin the zoom, so a pinch cannot change it.
    scroll->minScale(ZOOM);
    scroll->maxScale(ZOOM);
    scroll->setZoomScale(ZOOM);

    // Under the layout, whose lens lets the drags through.
    addChild(scroll, -1);
    map.removeFromParent();
}
