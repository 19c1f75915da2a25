#include "rooms/views05_08/View5_8.h"

#include "rooms/views05_08/Counter5.h"
#include "rooms/views05_08/Counter6.h"
#include "rooms/views05_08/Counter8.h"
#include "rooms/views05_08/JuiceView5.h"
#include "rooms/views05_08/NabePot7.h"
#include "rooms/views05_08/Osechi5.h"
#include "rooms/views05_08/OverView7.h"
#include "rooms/views05_08/Pug6.h"
#include "rooms/views05_08/ShokuLeft7.h"
#include "rooms/views05_08/ShokuRight7.h"
#include "rooms/views05_08/TableCenter6.h"
#include "rooms/views05_08/TableCenter8.h"
#include "rooms/views05_08/TableLeft5.h"
#include "rooms/views05_08/TableLeft6.h"
#include "rooms/views05_08/TableLeft7.h"
#include "rooms/views05_08/TableLeft8.h"
#include "rooms/views05_08/TableRight5.h"
#include "rooms/views05_08/TableRight6.h"
#include "rooms/views05_08/TableRight7.h"
#include "rooms/views05_08/TableRight8.h"

void View5_8::build() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// The man at the left table sits in front of it until he moves to wall 7, so a tap there reaches his juice.
void View5_8::setupFrontObjects() {
    opens<JuiceView5>("front/juice_touch");
    onTap("front/left", [this] { node("front/man").isVisible() ? push<JuiceView5>() : push<TableLeft5>(); });
    opens<TableRight5>("front/right");
    opens<Osechi5>("front/center");
    opens<Counter5>("front/counter");
}

// The pug sits before the right table until the sign sends it away.
void View5_8::setupRightObjects() {
    opens<Counter6>("right/counter");
    opens<TableLeft6>("right/left");
    onTap("right/right", [this] { node("right/pug").isVisible() ? push<Pug6>() : push<TableRight6>(); });
    opens<TableCenter6>("right/center");
}

void View5_8::setupBackObjects() {
    opens<TableLeft8>("back/left");
    opens<TableRight8>("back/right");
    opens<TableCenter8>("back/center");
    opens<Counter8>("back/counter");
}

void View5_8::setupLeftObjects() {
    opens<ShokuLeft7>("left/left_shoku");
    opens<ShokuRight7>("left/right_shoku");
    opens<OverView7>("left/view");
    opens<TableLeft7>("left/left");
    opens<TableRight7>("left/right");
    opens<NabePot7>("left/center");
}

// The guests and staff move through the room as the meals are served, and the tables behind them open or close
// with them.
void View5_8::loadLayer() {
    showIf("front/police", !done(Conditions::PolicemanLeft));
    showIf("front/cork", !done(Conditions::SakeOpened));
    showIf("front/suitman", used(Items::Meat));
    showIf("front/airtist", used(Items::Spatula));
    // The served chefs leave the grill counter, as in its close-up; the man with the bag leaves it there.
    showIf("front/field/chef1", !used(Items::Spatula));
    showIf("front/field/chef2", !used(Items::Meat));
    showIf("front/field/bag", used(Items::Spatula));
    showIf("front/man", !used(Items::Chopsticks));
    showIf("front/match", !got(Items::DiningMatchStick));
    showIf("front/juice", !used(Items::Straw));
    showIf("front/straw", used(Items::Straw));
    showIf("front/juice_touch", !used(Items::Chopsticks));

    // The bar counter's things stand in the wall's picture, as in its close-up.
    showIf("right/field/beer", used(Items::DiningBottleOpener));
    showIf("right/field/glass", !done(Conditions::WineOpened));
    showIf("right/field/juice", !done(Conditions::DangoSolved));
    showIf("right/field/sorted", done(Conditions::DangoSolved));
    showIf("right/field/ice", done(Conditions::BarBellRung) && !used(Items::IcePick));
    showIf("right/bowl", !got(Items::BowlShard1));
    showIf("right/center", !got(Items::BowlShard1));
    showIf("right/pug", !used(Items::Lipstick));
    showIf("right/shokunin", !done(Conditions::ChefBellRung));
    showIf("right/left", done(Conditions::ChefBellRung));
    showIf("right/field/waiter", done(Conditions::BarBellRung));
    showIf("right/wine", done(Conditions::WineOpened));
    showIf("right/cork", !done(Conditions::WineOpened));

    showIf("left/man", used(Items::Chopsticks));
    showIf("left/nosign", !used(Items::Lipstick));
    showIf("left/tent_left", !used(Items::Lipstick));
    showIf("left/tent_right", used(Items::Lipstick));
    showIf("left/nabe", done(Conditions::HotPotFilled));
    showIf("left/nabe_open", used(Items::DiningMatch));
    showIf("left/waiter", !done(Conditions::BarBellRung));
    showIf("left/waiter_door", !used(Items::InkedPen));
    // Once the bill is signed the door's waiter waits by the hot pot, as its table shows him.
    showIf("left/waiter_table", used(Items::InkedPen));
    showIf("left/right", done(Conditions::BarBellRung));
    showIf("left/norice", used(Items::RiceScoop));
    showIf("left/opener", used(Items::RiceScoop) && !got(Items::DiningBottleOpener));
    // The tray's bowl stands as in the table's close-up; the scooped rice is in the bowl at once.
    showIf("left/broken", !got(Items::Rice));
    showIf("left/bowl", !got(Items::Rice) && done(Conditions::MealMended));
    showIf("left/rice_bowl", used(Items::RiceScoop) && !got(Items::Rice));
    showIf("left/nabe_bowl", used(Items::Bowl));

    showIf("back/bowl", !got(Items::BowlShard2));
    showIf("back/center", !got(Items::BowlShard2));
    showIf("back/case", !done(Conditions::SortingSolved));
    showIf("back/maguro", used(Items::Knife));
    showIf("back/tuna", used(Items::Knife));
    showIf("back/rice", used(Items::Rice));
    showIf("back/roll", used(Items::Rice));
    showIf("back/straw", done(Conditions::SortingSolved) && !got(Items::Straw));
    showIf("back/ice", !used(Items::DiningTongs));
    showIf("back/man", used(Items::Ketchup));
    showIf("back/ketchup_served", used(Items::Ketchup));
    showIf("back/ketchup", !got(Items::Ketchup));
    showIf("back/suitman", !used(Items::Meat));
    showIf("back/shokunin", done(Conditions::ChefBellRung));
    showIf("back/right", used(Items::Meat));
}
