#include "rooms/views05_08/Counter8.h"

#include "rooms/views05_08/BeerCase8.h"
#include "rooms/views05_08/Counter8_1.h"
#include "rooms/views05_08/Counter8_2.h"
#include "rooms/views05_08/Counter8_3.h"
#include "rooms/views05_08/Counter8_4.h"

void Counter8::build() {
    // The case's picture says whether it still stands there.
    onTap("touch1", [this] { node("case").isVisible() ? push<BeerCase8>() : push<Counter8_1>(); });
    opens<Counter8_2>("touch2");
    opens<Counter8_3>("touch3");
    opens<Counter8_4>("touch4");
}

void Counter8::loadLayer() {
    showIf("case", !done(Conditions::SortingSolved));
    // The crate's reward lies where it stood, so that it is seen from here.
    showIf("straw", done(Conditions::SortingSolved) && !got(Items::Straw));
    showIf("rice", used(Items::Rice));
    showIf("sushi_roll", used(Items::Rice));
    showIf("sushi_maguro", used(Items::Knife));
    showIf("shokunin", done(Conditions::ChefBellRung));
}
