#include "rooms/views13_16/WashbasinChair16.h"

#include "rooms/views13_16/FaucetLeft16.h"
#include "rooms/views13_16/FaucetRight16.h"
#include "rooms/views13_16/WashbasinMirror16.h"

void WashbasinChair16::build() {
    opens<FaucetLeft16>("left");
    opens<FaucetRight16>("right");
    opens<WashbasinMirror16>("mirror");
    onTap("touch1", [this] { moveAside(1); });
    onTap("touch2", [this] { moveAside(2); });
    offers(Items::EveningBowl, "item");
}

void WashbasinChair16::loadLayer() {
    // One bowl, seen behind the chair and taken once the chair is aside, so that it goes when it is taken.
    showIf("item", !got(Items::EveningBowl));
    touchableIf("item", false);
    showIf("meat", !got(Items::EveningMeat));
    showIf("kettle", !got(Items::EmptyKettle));
}

// The chairs stand in place again at every visit.
void WashbasinChair16::moveAside(int chair) {
    hide(numbered("touch", chair));
    reveal(numbered("chair", chair));
    playEffect(Sounds::CHAIR);
    if (chair == 1) {
        touchableIf("item", !got(Items::EveningBowl));
    }
}
