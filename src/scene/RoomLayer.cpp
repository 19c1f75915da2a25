/*
 * Builds a room of four walls, 640 wide each, and dresses the strips above and below them.
 */
#include "scene/RoomLayer.h"

using namespace engine;

RoomLayer::RoomLayer(std::array<int, 4> viewNumbers) : LayoutLayer({0, 0, 2560, 736}), viewNumbers_(viewNumbers) {}

void RoomLayer::init() {
    loadViews({"front", "right", "back", "left"});
    rootNode = &root();
    build();
    // Needs the views that loadViews() has filled, in the same order as viewNumbers_.
    loadImages();
    loadLayer();
}

void RoomLayer::loadImages() {
    for (std::size_t wall = 0; wall < views.size(); ++wall) {
        for (const auto& [name, suffix] : {std::pair{"object_top", " 3"}, std::pair{"object_bottom", " 4"}}) {
            auto& strip = views[wall]->child<ImageView>(name);
            const bool pictured = showsStrips() && loadStrip(strip, numbered("View", viewNumbers_[wall]) + suffix);
            // Colour and scale are set either way, because fitStrips() can switch a strip between
            // picture and black.
            strip.setColor(pictured ? WHITE : BLACK);
            strip.setScale(pictured ? 1 : 2.3f, strip.scaleY());
        }
    }
}
