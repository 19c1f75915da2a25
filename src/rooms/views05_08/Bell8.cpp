#include "rooms/views05_08/Bell8.h"

using namespace engine;

void Bell8::build() {
    onTap("touch", [this] { ring(); });
}

void Bell8::loadLayer() {
    showIf("touch", !done(Conditions::ChefBellRung));
}

// The block lasts until the chef has come in on the counter below.
void Bell8::ring() {
    play(Block::CutScene,
         {{node<Node>("bell"), {act::fadeIn(0.2f), act::delay(0.2f), act::fadeOut(0.2f)}}, {0.1f, Sounds::CALL_BELL}},
         6);
    complete(Conditions::ChefBellRung);
    leaveBehindCurtain(1);
}
