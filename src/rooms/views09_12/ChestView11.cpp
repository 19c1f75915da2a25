/*
 * Opens the chest, and draws the clothes hung or fallen by whether the hanger is used.
 */
#include "rooms/views09_12/ChestView11.h"

#include "rooms/views09_12/Chest11.h"

void ChestView11::build() {
    opens<Chest11>("touch");
}

void ChestView11::loadLayer() {
    showIf("wear1", used(Items::Hanger));
    showIf("wear2", !used(Items::Hanger));
    showIf("item", !got(Items::MorningRemote));
}
