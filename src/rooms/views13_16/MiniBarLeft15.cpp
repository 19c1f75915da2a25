/*
 * Adds the mill, with its lever and beans, to the container that holds the canister.
 */
#include "rooms/views13_16/MiniBarLeft15.h"

#include "rooms/views13_16/CoffieMill15.h"

void MiniBarLeft15::build() {
    Container::build();
    opens<CoffieMill15>("coffie");
}

void MiniBarLeft15::loadLayer() {
    Container::loadLayer();
    showIf("lever", used(Items::EveningLever));
    showIf("beans", CoffieMill15::holdsBeans());
}
