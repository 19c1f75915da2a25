#include "rooms/views13_16/DoorKnob15.h"

using namespace engine;

void DoorKnob15::build() {
    accepts(Items::EveningCardKey, "touch", [this] { unlock(); });
}

// The block outlasts the reader, until the door below has swung open.
void DoorKnob15::unlock() {
    consume(Items::EveningCardKey);
    play(Block::OwnCutScene,
         {{node<Node>("slot/card"), {act::fadeIn(1), act::delay(1), act::easeInOut(act::moveBy(1, {0, -150}))}},
          {2, [this] { leaveBehindCurtain(2); }},
          {3, Sounds::DOOR_OPEN_LIGHT}},
         10);
}
