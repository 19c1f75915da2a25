#include "rooms/views05_08/Counter5.h"

#include "rooms/views05_08/Bag5.h"
#include "rooms/views05_08/CounterLeft5.h"
#include "rooms/views05_08/CounterRight5.h"
#include "rooms/views05_08/Shichirin5.h"
#include "rooms/views05_08/Suitcase5.h"

void Counter5::build() {
    opens<CounterLeft5>("chef1");
    opens<CounterRight5>("chef2");
    opens<Suitcase5>("suitcase");
    opens<Bag5>("bag");
    opens<Shichirin5>("shichirin");
}

// A served chef leaves his place to a guest: the man with the bag on the left, the man in the suit on the right.
void Counter5::loadLayer() {
    const bool leftServed = used(Items::Spatula);
    const bool rightServed = used(Items::Meat);
    showIf("chef1", !leftServed);
    showIf("man", leftServed);
    showIf("bag", leftServed);
    showIf("chef2", !rightServed);
    showIf("suitman", rightServed);
}
