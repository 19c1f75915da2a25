#include "rooms/mechanisms/Keyhole.h"

void Keyhole::build() {
    accepts(key_, "touch", [this] {
        consume(key_);
        turnKey();
    });
}

void Keyhole::turnKey() {
    play(Block::CutScene, {{node<engine::Node>("1"), glimpse()},
                           {node<engine::Node>("2"), {engine::act::delay(2), glimpse()}},
                           {2.5f, Sounds::DOOR_OPEN_LIGHT, 0.5f},
                           Step::leave(5),
                           // The game's rule: a second in the room below before input returns.
                           Step::hold(5, 1)});
}
