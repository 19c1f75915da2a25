#include "rooms/views05_08/TableLeft8.h"

#include "rooms/views05_08/Bag8.h"
#include "rooms/views05_08/IceBucket8.h"
#include "rooms/views05_08/OmeletteRice8.h"

void TableLeft8::build() {
    opens<Bag8>("bag_touch");
    opens<OmeletteRice8>("omlet");
    opens<IceBucket8>("bucket");
}

void TableLeft8::loadLayer() {
    // The guest sits down to the omelette once it has its ketchup, and only then can his bag be reached.
    const bool served = used(Items::Ketchup);
    for (const auto* path : {"man", "bag", "bag_touch", "ketchup"}) {
        showIf(path, served);
    }
    showIf("case", !done(Conditions::SortingSolved));
    showIf("ice", !used(Items::DiningTongs));
    showIf("shokunin", done(Conditions::ChefBellRung));
}
