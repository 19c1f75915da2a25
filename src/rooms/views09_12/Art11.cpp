/*
 * Adds two ways out to the painting lock, to the record and to the bookshelf, and draws what has
 * been placed on the bar from the saved progress whenever the layer loads.
 */
#include "rooms/views09_12/Art11.h"

#include "rooms/views09_12/Bookshelf11.h"
#include "rooms/views09_12/Record11.h"

using namespace engine;

void Art11::build() {
    PaintingLock::build();
    opens<Record11>("record");
    opens<Bookshelf11>("book");
}

void Art11::loadLayer() {
    PaintingLock::loadLayer();
    showIf("tablet", used(Items::Tablet));
    showIf("connect", used(Items::MorningCord));
    // The display needs both tablet and cord; "done" also needs the unlocking, so a tablet without
    // its cord stays dark.
    showIf("disp", used(Items::Tablet) && used(Items::MorningCord));
    showIf("done", used(Items::Tablet) && used(Items::MorningCord) && done(Conditions::MorningTabletUnlocked));
    showIf("disc", used(Items::MorningDisc));
    showIf("lever", used(Items::MorningLever));
    Bookshelf11::standBooksIn(node<Node>("books"));
}
