/*
 * Takes the corkscrew while the bottle is shut, records the opening and plays the uncorking.
 * Derived classes keep the state: both the picture and the touch spot follow isOpen().
 */
#include "rooms/mechanisms/CorkedBottle.h"

using namespace engine;

void CorkedBottle::build() {
    // The corkscrew may outlast this bottle, so being selected is not enough: an open bottle must
    // refuse it.
    accepts(
        corkscrew_, "touch", [this] { uncork(); }, [this] { return !isOpen(); });
}

void CorkedBottle::loadLayer() {
    showIf("touch", !isOpen());
    opaqueIf("cork", !isOpen());
}

void CorkedBottle::uncork() {
    recordOpening();
    play(Block::CutScene, {{0, Sounds::DHUKUSHI, 0.5f},
                           {node<Node>("action"), {act::fadeIn(1), act::delay(1)}},
                           {2,
                            [this] {
                                // At 2 s the hand has had its 1 s fade and 1 s hold.
                                hide("action");
                                hide("cork");
                                hide("touch");
                                playEffect(Sounds::CORK);
                            }},
                           Step::leaveBehindCurtain(3, pouring_),
                           // The game's rule: 8 s, the last two in the room below.
                           Step::hold(0, 8)});
}
