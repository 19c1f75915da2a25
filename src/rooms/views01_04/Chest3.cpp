/*
 * Sets up four drawers, each with its own button and picture; only the second has a gate, and the
 * fourth holds no item.
 */
#include "rooms/views01_04/Chest3.h"

#include "rooms/views01_04/ChestInput3.h"

void Chest3::build() {
    addDrawer({.button = "touch1", .picture = "open1", .item = Items::Glue});
    addDrawer({.button = "touch2",
               .picture = "open2",
               .item = Items::CupShards,
               .gate = lockedBy<ChestInput3>(Conditions::ChestUnlocked, Conditions::ChestOpened)});
    addDrawer({.button = "touch3", .picture = "open3", .item = Items::WrinkledWear});
    addDrawer({.button = "touch4", .picture = "open4"});
}
