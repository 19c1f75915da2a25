#include "rooms/views17_20/TableCenter19.h"

#include "rooms/views17_20/CoffieFilter19.h"
#include "rooms/views17_20/CoffieLookdown19.h"

// Between the pouring and the sugar one looks down into the cup; else at the filter.
void TableCenter19::build() {
    onTap("touch", [] {
        if (used(Items::BoiledKettle) && !done(Conditions::CoffeeDrunk)) {
            push<CoffieLookdown19>();
        } else {
            push<CoffieFilter19>();
        }
    });
}

void TableCenter19::loadLayer() {
    const bool drunk = done(Conditions::CoffeeDrunk);
    const bool poured = used(Items::BoiledKettle);
    showIf("cup", !drunk);
    showIf("filter", !poured);
    showIf("powder", used(Items::GroundCoffee) && !poured);
    showIf("suger", !drunk);
}
