#include "rooms/views01_04/ClosetKey3.h"

void ClosetKey3::turnKey() {
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {node<engine::Node>("action"), engine::act::fadeIn(1)},
          {2, [this] { close(); }},
          {2, Sounds::DOOR_OPEN_LIGHT}},
         5);
}
