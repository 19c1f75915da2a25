/*
 * Takes the handle once, and from then on answers a tap by calling openCrank_.
 */
#include "rooms/common/CoffeeMill.h"

#include "core/Sounds.h"
#include "scene/Timeline.h"

using namespace engine;

void CoffeeMill::build() {
    accepts(handle_, "touch", [this] { fitHandle(); });
    onTap("touch", [this] {
        if (used(handle_)) {
            openCrank_();
        }
    });
}

void CoffeeMill::loadLayer() {
    opaqueIf("lever", used(handle_));
}

// The crank's close-up follows by itself this first time, without another tap.
void CoffeeMill::fitHandle() {
    consume(handle_);
    playEffect(Sounds::ART_TAP);
    play(Block::CutScene, {{node<Node>("lever"), act::fadeIn(1)}, {1.5f, openCrank_}});
}
