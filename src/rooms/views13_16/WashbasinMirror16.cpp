#include "rooms/views13_16/WashbasinMirror16.h"

namespace {
/// Below this the paper is held under the mirror's lower edge.
constexpr float MIRROR_BOTTOM = 300;
} // namespace

void WashbasinMirror16::onHeldAt(engine::Vec2 place) {
    showIf("action/mirror", place.y > MIRROR_BOTTOM);
}
