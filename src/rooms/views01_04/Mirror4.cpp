#include "rooms/views01_04/Mirror4.h"

using namespace engine;

namespace {
constexpr Rect GAP{305, 482, 100, 100};
constexpr Vec2 PIECE_REST{355.8f, 532.1f};
} // namespace

void Mirror4::loadLayer() {
    opaqueIf("complate", used(Items::Mirror));
}

void Mirror4::onHeldAt(Vec2 place) {
    if (GAP.surrounds(place)) {
        unscheduleUpdate();
        mix();
    }
}

void Mirror4::mix() {
    node("obj").setPosition(PIECE_REST);
    play(Block::CutScene,
         {{0, Sounds::ART_TAP}, {node<Node>("complate"), act::fadeIn(1)}, {node<Node>("obj"), act::fadeOut(1)}});
    // This refills the bar, which also ends a drag of the piece's slot.
    consume(Items::Mirror);
}
