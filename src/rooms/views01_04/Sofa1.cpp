/*
 * Opens the window from the sofa, and keeps the dirt until the wiper is used and the man until the
 * match is.
 */
#include "rooms/views01_04/Sofa1.h"

#include "rooms/views01_04/Window1.h"

void Sofa1::build() {
    CushionSofa::build();
    opens<Window1>("touch");
}

void Sofa1::loadLayer() {
    showIf("dirt", !used(Items::Wiper));
    showIf("man", !used(Items::Match));
    CushionSofa::loadLayer();
}
