#include "rooms/views05_08/TableLeft7.h"

#include "rooms/views05_08/RicePot7.h"
#include "rooms/views05_08/Washoku7.h"

using namespace engine;

void TableLeft7::build() {
    opens<RicePot7>("pot");
    opens<Washoku7>("touch");
}

void TableLeft7::loadLayer() {
    // The cracked bowl stays under the mended one until the rice in it is taken.
    showIf("broken", !got(Items::Rice));
    showIf("man", used(Items::Chopsticks));
    showIf("bowl", !got(Items::Rice) && done(Conditions::MealMended));
    opaqueIf("rice_bowl", done(Conditions::RiceServed) && !got(Items::Rice));
    showIf("rice", !used(Items::RiceScoop));
    // What the scoop laid bare is seen from the table.
    showIf("opener", used(Items::RiceScoop) && !got(Items::DiningBottleOpener));
    showIf("nosign", !used(Items::Lipstick));
    showIf("particle", !used(Items::RiceScoop));
    // The rice pot has just closed itself: the served bowl shows here, once.
    if (used(Items::RiceScoop) && !done(Conditions::RiceServed)) {
        complete(Conditions::RiceServed);
        play(Block::None, {{1, node<Node>("rice_bowl"), act::fadeIn(1)}});
    }
}
