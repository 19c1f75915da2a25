#include "rooms/views13_16/DoorKnob15.h"

using namespace engine;

void DoorKnob15::build() {
    accepts(Items::EveningCardKey, "touch", [this] { unlock(); });
}

// The block outlasts the reader, until the door below has swung open (2 s after it shows, in 2 s).
void DoorKnob15::unlock() {
    consume(Items::EveningCardKey);
    play(Block::OwnCutScene,
         {{node<Node>("slot/card"), {act::fadeIn(1), act::delay(1), act::easeInOut(act::moveBy(1, {0, -150}))}},
          Step::leaveBehindCurtain(4),
          {3, Sounds::DOOR_OPEN_LIGHT},
          Step::hold(0, 10)});
}
