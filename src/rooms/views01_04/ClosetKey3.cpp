#include "rooms/views01_04/ClosetKey3.h"

void ClosetKey3::turnKey() {
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<engine::Node>("action"), engine::act::fadeIn(1)},
                           Step::leave(3),
                           {2, Sounds::DOOR_OPEN_LIGHT},
                           // The game's rule: two seconds in the closet below before input returns.
                           Step::hold(3, 2)});
}
