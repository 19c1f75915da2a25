#include "rooms/views05_08/Bell6.h"

using namespace engine;

void Bell6::build() {
    onTap("touch", [this] { ring(); });
}

void Bell6::loadLayer() {
    showIf("touch", !done(Conditions::BarBellRung));
}

// The block outlasts the close and the waiter's walk up, which the counter plays when this has gone.
void Bell6::ring() {
    complete(Conditions::BarBellRung);
    play(Block::CutScene,
         {{node<Node>("bell"), {act::fadeIn(0.2f), act::delay(0.2f), act::fadeOut(0.2f)}},
          {0.1f, Sounds::CALL_BELL},
          {1, [this] { curtain([this] { leave(); }); }}},
         7);
}
