#include "rooms/views17_20/Counter17.h"

#include "rooms/views17_20/Chef17.h"

void Counter17::build() {
    opens<Chef17>("touch");
}

// The steak is raw on the pan, then served on its plate, then eaten, the knife left beside the plate.
void Counter17::loadLayer() {
    const bool turned = used(Items::EveningSpatula);
    const bool eaten = used(Items::EveningKnife);
    opaqueIf("steak", used(Items::EveningMeat) && !turned);
    showIf("knife", eaten);
    showIf("complate", turned && !eaten);
    showIf("dish", turned);
}
