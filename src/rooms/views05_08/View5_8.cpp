#include "rooms/views05_08/View5_8.h"

// The guests and staff move through the room as the meals are served, and the tables behind them open or close
// with them.
void View5_8::loadLayer() {
    showIf("front/police", !done(Conditions::PolicemanLeft));
    showIf("front/suitman", used(Items::Meat));
    showIf("front/airtist", used(Items::Spatula));
    showIf("front/man", !used(Items::Chopsticks));
    showIf("front/juice", !used(Items::Straw));
    showIf("front/juice_touch", !used(Items::Chopsticks));

    showIf("right/beer", used(Items::DiningBottleOpener));
    showIf("right/bowl", !got(Items::BowlShard1));
    showIf("right/center", !got(Items::BowlShard1));
    showIf("right/pug", !used(Items::Lipstick));
    showIf("right/shokunin", !done(Conditions::ChefBellRung));
    showIf("right/left", done(Conditions::ChefBellRung));
    showIf("right/waiter", done(Conditions::BarBellRung));
    showIf("right/wine", done(Conditions::WineOpened));

    showIf("left/man", used(Items::Chopsticks));
    showIf("left/nosign", !used(Items::Lipstick));
    showIf("left/nabe", done(Conditions::HotPotFilled));
    showIf("left/nabe_open", used(Items::DiningMatch));
    showIf("left/waiter", !done(Conditions::BarBellRung));
    showIf("left/waiter_door", !used(Items::InkedPen));
    showIf("left/right", done(Conditions::BarBellRung));
    showIf("left/norice", used(Items::RiceScoop));

    showIf("back/bowl", !got(Items::BowlShard2));
    showIf("back/center", !got(Items::BowlShard2));
    showIf("back/case", !done(Conditions::SortingSolved));
    showIf("back/maguro", used(Items::Knife));
    showIf("back/man", used(Items::Ketchup));
    showIf("back/empty", got(Items::Ketchup));
    showIf("back/suitman", !used(Items::Meat));
    showIf("back/shokunin", done(Conditions::ChefBellRung));
    showIf("back/right", used(Items::Meat));
}
