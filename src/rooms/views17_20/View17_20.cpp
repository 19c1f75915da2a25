#include "rooms/views17_20/View17_20.h"

#include "rooms/views17_20/Counter17.h"
#include "rooms/views17_20/Counter18.h"
#include "rooms/views17_20/Counter20.h"
#include "rooms/views17_20/OverView19.h"
#include "rooms/views17_20/Pug18.h"
#include "rooms/views17_20/Shoku18.h"
#include "rooms/views17_20/TableCenter19.h"
#include "rooms/views17_20/TableCenter20.h"
#include "rooms/views17_20/TableLeft17.h"
#include "rooms/views17_20/TableLeft20.h"
#include "rooms/views17_20/TableMan20.h"
#include "rooms/views17_20/TableRight17.h"
#include "rooms/views17_20/TableRight18.h"
#include "rooms/views17_20/TableRight19.h"
#include "rooms/views17_20/TableRight20.h"

void View17_20::build() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

// The waiter stands before the left table until the bell calls him to wall 20.
void View17_20::setupFrontObjects() {
    opens<Counter17>("front/counter");
    opens<TableLeft17>("front/left");
    opens<TableRight17>("front/right");
}

// The pug sits before the right table until it has its bone in the guest room.
void View17_20::setupRightObjects() {
    opens<Counter18>("right/counter");
    opens<Shoku18>("right/man");
    onTap("right/right", [this] { node("right/pug").isVisible() ? push<Pug18>() : push<TableRight18>(); });
}

// The diner keeps the left table until he has drunk his fill.
void View17_20::setupBackObjects() {
    onTap("back/left", [this] { node("back/man").isVisible() ? push<TableMan20>() : push<TableLeft20>(); });
    opens<TableRight20>("back/right");
    opens<Counter20>("back/counter");
    opens<TableCenter20>("back/center");
}

void View17_20::setupLeftObjects() {
    opens<OverView19>("left/view");
    opens<TableCenter19>("left/center");
    opens<TableRight19>("left/right");
}

// The staff and the guests move through the room as the evening goes on; the tables behind them open with them.
void View17_20::loadLayer() {
    const bool waiterCalled = done(Conditions::WaiterBellRung);
    const bool coffeeDrunk = done(Conditions::CoffeeDrunk);
    const bool drinkServed = used(Items::ShakerTop);

    showIf("front/waiter", !waiterCalled);
    Counter17::showSteak(node<engine::Node>("front"));
    showIf("front/left", waiterCalled);
    showIf("right/man_counter", drinkServed);
    showIf("right/pug", !used(Items::Bone));
    showIf("left/cup", !coffeeDrunk);
    showIf("left/drink", coffeeDrunk);
    showIf("left/filter", !used(Items::BoiledKettle));
    showIf("left/man", !drinkServed);
    showIf("left/suger", !coffeeDrunk);
    showIf("left/right", drinkServed);
    showIf("left/broth", !done(Conditions::EveningPotFilled));
    showIf("left/cooked", done(Conditions::EveningPotFilled));
    showIf("back/wine", used(Items::EveningCorkscrew));
    showIf("back/glass", !used(Items::EveningCorkscrew));
    showIf("back/bell", used(Items::EveningCorkscrew) && !waiterCalled);
    showIf("back/cloth", done(Conditions::WaiterArrived));
    showIf("back/woman", used(Items::EveningRice));
    showIf("back/waiter_right", waiterCalled);
    showIf("back/lid", !used(Items::EveningBottleOpener));
    showIf("back/beer", used(Items::EveningBottleOpener) && !done(Conditions::DinerLeft));
    showIf("back/man", !done(Conditions::DinerLeft));
    const bool dinerLeft = done(Conditions::DinerLeft);
    const bool signedOff = used(Items::EveningInkedPen);
    showIf("back/open", used(Items::EveningBottleOpener));
    showIf("back/cardigan", dinerLeft && !signedOff);
    showIf("back/receipt", dinerLeft && !signedOff);
    showIf("back/carrot", signedOff && !got(Items::Carrot));
    showIf("right/shoku", !used(Items::EveningChopsticks));
    showIf("right/chopstick", used(Items::EveningChopsticks));
    showIf("right/tuner", used(Items::EveningChopsticks) && !got(Items::Tuner));
    showIf("back/waiter_left", !used(Items::EveningInkedPen));
    showIf("front/empty", got(Items::EveningRice));
    showIf("front/black", used(Items::Fork));
    // Drawn for a scene that never comes: she stays hidden, and the rice table stays open throughout.
    hide("front/woman");
    reveal("front/right");
}
