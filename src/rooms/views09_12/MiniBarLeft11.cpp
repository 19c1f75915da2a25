/*
 * Adds two neighbouring close-ups and two progress pictures to what Container does for a locked
 * compartment.
 */
#include "rooms/views09_12/MiniBarLeft11.h"

#include "rooms/views09_12/CoffieMill11.h"
#include "rooms/views09_12/RecordView11.h"

void MiniBarLeft11::build() {
    // The override replaces the base method, so the container's own set-up happens only through
    // this call.
    Container::build();
    opens<CoffieMill11>("coffie");
    opens<RecordView11>("recoder");
}

void MiniBarLeft11::loadLayer() {
    Container::loadLayer();
    showIf("lever", used(Items::MorningLever));
    showIf("disc", used(Items::MorningDisc));
}
