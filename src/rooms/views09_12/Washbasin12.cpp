#include "rooms/views09_12/Washbasin12.h"

#include "rooms/views09_12/Faucet12.h"
#include "rooms/views09_12/NotePc12.h"

void Washbasin12::build() {
    opens<Faucet12>("left");
    opens<NotePc12>("pc");
    onTap("touch_1", [this] { pullOut("touch_1", "chair1"); });
    onTap("touch_2", [this] { pullOut("touch_2", "chair2"); });
}

void Washbasin12::loadLayer() {
    showIf("faucet", used(Items::Faucet));
    showIf("disp", used(Items::SdCard));
}

// The chairs come back tucked in at every visit.
void Washbasin12::pullOut(std::string_view spot, std::string_view chair) {
    hide(spot);
    reveal(chair);
    playEffect(Sounds::CHAIR);
}
