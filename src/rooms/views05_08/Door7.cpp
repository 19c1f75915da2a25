/*
 * Takes the player out in steps: the bill while the waiter stands there, one tap to open the door,
 * another to leave.
 */
#include "rooms/views05_08/Door7.h"

#include "rooms/mechanisms/StageExit.h"
#include "rooms/views05_08/Recipt7.h"

using namespace engine;

namespace {
constexpr Opacity OPAQUE = 255;
}

void Door7::build() {
    onTap("touch", [this] {
        // The pictures' opacity is the state: a fade under way takes no tap.
        const Opacity door = node("open").opacity();
        if (node("waiter").opacity() == OPAQUE) {
            push<Recipt7>();
        } else if (door == 0) {
            play(Block::CutScene, {{0, Sounds::GATE}, {node<Node>("open"), act::fadeIn(1)}});
        } else if (door == OPAQUE) {
            escape();
        }
    });
}

void Door7::loadLayer() {
    opaqueIf("waiter", !done(Conditions::WaiterLeft));
    // The signed bill sends him off once. He is set to full opacity above, so he is still seen for
    // two seconds before he fades.
    if (used(Items::InkedPen) && !done(Conditions::WaiterLeft)) {
        complete(Conditions::WaiterLeft);
        animate("waiter", {act::delay(2), act::fadeOut(1)});
    }
}

void Door7::escape() {
    playEffect(Sounds::WALK);
    leaveStage(Conditions::Stage2Left, front(), 3);
}
