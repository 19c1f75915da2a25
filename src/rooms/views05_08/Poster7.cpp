#include "rooms/views05_08/Poster7.h"

using namespace engine;

void Poster7::build() {
    accepts(Items::Lipstick, "touch", [this] { draw(); });
}

void Poster7::loadLayer() {
    opaqueIf("mark", used(Items::Lipstick));
}

// The two strokes are moves from the corner of "pen", timed with the two scrapes of the lipstick.
void Poster7::draw() {
    consume(Items::Lipstick);
    play(Block::CutScene, {{2, Sounds::LIPSTICK},
                           {3, Sounds::LIPSTICK},
                           {node<Node>("mark"), {act::delay(3), act::fadeIn(2)}},
                           {node<Node>("pen/action"),
                            {act::fadeIn(1), act::delay(1), act::easeInOut(act::moveTo(1, {-180, -57})),
                             act::easeInOut(act::moveTo(1, {-97, -171})), act::delay(0.5f), act::fadeOut(0.5f)}}});
}
