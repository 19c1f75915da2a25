/*
 * Describes four drawers to the drawer set, which works them. Only the third has a gate, the
 * button panel, and the first and fourth are given no item.
 */
#include "rooms/views13_16/Chest15.h"

#include "rooms/views13_16/ChestInput15.h"

void Chest15::build() {
    addDrawer({.button = "touch1", .picture = "open1"});
    addDrawer({.button = "touch2", .picture = "open2", .item = Items::EveningBattery1});
    addDrawer({.button = "touch3",
               .picture = "open3",
               .item = Items::ShakerTop,
               .gate = lockedBy<ChestInput15>(Conditions::EveningChestUnlocked, Conditions::EveningChestOpened)});
    addDrawer({.button = "touch4", .picture = "open4"});
}
