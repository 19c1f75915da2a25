#include "rooms/mechanisms/Keyhole.h"

void Keyhole::build() {
    accepts(key_, "touch", [this] {
        consume(key_);
        turnKey();
    });
}

void Keyhole::turnKey() {
    play(Block::CutScene,
         {{node<engine::Node>("1"), glimpse()},
          {node<engine::Node>("2"), {engine::act::delay(2), glimpse()}},
          {2.5f, Sounds::DOOR_OPEN_LIGHT, 0.5f},
          {4, [this] { close(); }}},
         6);
}
