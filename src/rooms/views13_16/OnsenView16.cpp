#include "rooms/views13_16/OnsenView16.h"

#include "rooms/views13_16/Onsen16.h"
#include "rooms/views13_16/Shower16.h"

void OnsenView16::build() {
    opens<Onsen16>("touch");
    opens<Shower16>("shower");
}

// He hands over the extinguisher as he leaves.
void OnsenView16::loadLayer() {
    showIf("obj", !got(Items::Bonus10));
    showIf("diver", !got(Items::Extinguisher));
}
