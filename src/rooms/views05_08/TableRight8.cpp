#include "rooms/views05_08/TableRight8.h"

void TableRight8::build() {
    offers(Items::Ketchup, "ketchup");
}

void TableRight8::loadLayer() {
    // The tuna is cut at the counter with the sharpened knife, and served to this table too.
    showIf("maguro", used(Items::Knife));
}
