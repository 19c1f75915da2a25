#include "rooms/views17_20/Counter17.h"

#include "rooms/views17_20/Chef17.h"

void Counter17::build() {
    opens<Chef17>("touch");
}

// The steak is raw on the pan, then served on its plate, then eaten, the knife left beside the plate.
void Counter17::showSteak(engine::Node& counter) {
    const bool turned = used(Items::EveningSpatula);
    const bool eaten = used(Items::EveningKnife);
    counter.child<engine::Node>("steak").setOpacity(used(Items::EveningMeat) && !turned ? 255 : 0);
    counter.child<engine::Node>("knife").setVisible(eaten);
    counter.child<engine::Node>("complate").setVisible(turned && !eaten);
    counter.child<engine::Node>("dish").setVisible(turned);
}

void Counter17::loadLayer() {
    showSteak(front());
}
