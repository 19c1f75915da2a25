/*
 * One target leads to two close-ups: while "nabe" shows, the pot is still to be filled; afterwards
 * the tap opens the filled one.
 */
#include "rooms/views17_20/TableRight19.h"

#include "rooms/views17_20/TablePot19.h"
#include "rooms/views17_20/TablePotLookdown19.h"

void TableRight19::build() {
    onTap("touch", [this] {
        if (node("nabe").isVisible()) {
            push<TablePotLookdown19>();
        } else {
            push<TablePot19>();
        }
    });
}

void TableRight19::loadLayer() {
    const bool filled = done(Conditions::EveningPotFilled);
    showIf("obj", filled);
    showIf("nabe", !filled);
}
