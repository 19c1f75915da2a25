/*
 * Extends the shared container with links to the mill and the dishes, and shows the dishes when
 * the cupboard opens.
 */
#include "rooms/views01_04/CupBoardLeft3.h"

#include "rooms/views01_04/CoffieMill3.h"
#include "rooms/views01_04/CupBoardLeftDish3.h"
#include "rooms/views01_04/CupBoardLeftInput3.h"

CupBoardLeft3::CupBoardLeft3()
    : Screen(Items::Glass, lockedBy<CupBoardLeftInput3>(Conditions::CupboardUnlocked, Conditions::CupboardOpened),
             Sounds::DOOR_CLOSE_LIGHT) {}

void CupBoardLeft3::build() {
    // This override replaces the base's, so Container's own set-up has to be called here.
    Container::build();
    opens<CoffieMill3>("coffie");
    opens<CupBoardLeftDish3>("dish");
}

void CupBoardLeft3::loadLayer() {
    Container::loadLayer();
    showIf("lever", used(Items::Lever));
}

void CupBoardLeft3::open() {
    Container::open();
    reveal("dish");
}
