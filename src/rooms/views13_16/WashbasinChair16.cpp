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
    hide("item");
}

void WashbasinChair16::loadLayer() {
    showIf("bowl", !got(Items::EveningBowl));
}

// The chairs stand in place again at every visit.
void WashbasinChair16::moveAside(int chair) {
    hide(numbered("touch", chair));
    reveal(numbered("chair", chair));
    playEffect(Sounds::CHAIR);
    if (chair == 1) {
        showIf("item", !got(Items::EveningBowl));
    }
}
