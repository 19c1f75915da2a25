/*
 * One bonus drawer sits behind the button lock, with solving and opening kept as two conditions;
 * the meat is offered without any gate.
 */
#include "rooms/views13_16/WashbasinLeft16.h"

#include "rooms/views13_16/WashbasinLeftInput16.h"

void WashbasinLeft16::build() {
    addDrawer({.item = Items::Bonus5,
               .gate = lockedBy<WashbasinLeftInput16>(Conditions::EveningWashbasinLeftUnlocked,
                                                      Conditions::EveningWashbasinLeftOpened),
               .bonus = true});
    offers(Items::EveningMeat, "meat");
}
