#include "rooms/mechanisms/Keyhole.h"

using namespace engine;

void Keyhole::build() {
    accepts(key_, "touch", [this] {
        consume(key_);
        turnKey();
    });
}

// The close-up leaves as the turned key fades out.
void Keyhole::turnKey() {
    const Action turned{act::delay(2), glimpse()};
    const float shown = static_cast<float>(toSeconds(turned.timeline().duration));
    play(Block::CutScene, {{node<Node>("1"), glimpse()},
                           {node<Node>("2"), turned},
                           {2.5f, Sounds::DOOR_OPEN_LIGHT, 0.5f},
                           Step::leave(shown),
                           // The game's rule: a second in the room below before input returns.
                           Step::hold(shown, 1)});
}
