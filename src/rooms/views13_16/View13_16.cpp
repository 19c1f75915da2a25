/*
 * Runs the evening guest room: four walls of tap targets, a picture of each wall's state, the
 * turning fan and the television's cartoon. The node prefixes "front", "right", "back" and "left"
 * stand for walls 13, 14, 16 and 15, the order given to the constructor. Loading redraws
 * everything from saved items and conditions, so a change made in a close-up shows here by the
 * same tests. The fan runs on the scheduled update, the cartoon on actions of its first picture.
 */
#include "rooms/views13_16/View13_16.h"

#include "core/GameManager.h"
#include "rooms/views13_16/Balcony14.h"
#include "rooms/views13_16/Bed15.h"
#include "rooms/views13_16/Bookshelf15.h"
#include "rooms/views13_16/Cartoon.h"
#include "rooms/views13_16/CoffieMill15.h"
#include "rooms/views13_16/Corridor15.h"
#include "rooms/views13_16/DogDish16.h"
#include "rooms/views13_16/Fan13.h"
#include "rooms/views13_16/FireplaceView14.h"
#include "rooms/views13_16/Minibar15.h"
#include "rooms/views13_16/OnsenView16.h"
#include "rooms/views13_16/RabbitView14.h"
#include "rooms/views13_16/Sofa13.h"
#include "rooms/views13_16/Table13.h"
#include "rooms/views13_16/Table15.h"
#include "rooms/views13_16/TableChair13.h"
#include "rooms/views13_16/TvBoard13.h"
#include "rooms/views13_16/Washbasin16.h"

using namespace engine;

void View13_16::build() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    // Ten updates a second; at three phases, the fan's cycle takes 0.3 s. It is scheduled even if
    // the fan has already stopped, and the first update then ends it.
    scheduleUpdate(0.1f);
}

void View13_16::setupFrontObjects() {
    opens<Fan13>("front/fan");
    opens<TableChair13>("front/chair");
    opens<Sofa13>("front/sofa");
    opens<TvBoard13>("front/tvBoard");
    opens<Table13>("front/table");
}

void View13_16::setupRightObjects() {
    opens<FireplaceView14>("right/fireplace");
    opens<Balcony14>("right/balcony");
    opens<RabbitView14>("right/rabbit");
}

void View13_16::setupBackObjects() {
    opens<OnsenView16>("back/onsen");
    opens<Washbasin16>("back/washbasin");
    opens<DogDish16>("back/dish");
}

void View13_16::setupLeftObjects() {
    opens<Table15>("left/table");
    opens<Bed15>("left/bed");
    opens<Minibar15>("left/minibar");
    opens<Corridor15>("left/coriddor");
}

void View13_16::loadLayer() {
    const bool clockFallen = done(Conditions::ClockOpened);
    // Follows the tablet's unlocking, not the EveningTableRevealed condition that Table13 sets.
    // The room therefore shows the paper and the corkscrew even before the table's own reveal has
    // played.
    const bool tableRevealed = done(Conditions::EveningTabletUnlocked);
    const bool fanStopped = done(Conditions::EveningFanStopped);
    // Each picture that a change replaces goes when its successor comes.
    showIf("front/pot", !used(Items::EveningHammer));
    showIf("front/broken", used(Items::EveningHammer));
    showIf("front/needle", used(Items::ClockHand));
    showIf("front/clock_down", clockFallen);
    showIf("front/corkScrew", tableRevealed && !got(Items::EveningCorkscrew));
    showIf("front/tangle", !used(Items::EveningScissors));
    showIf("front/bonsai", used(Items::EveningScissors));
    showIf("front/riceScoop", used(Items::EveningScissors) && !got(Items::EveningRiceScoop));
    showIf("front/disc", used(Items::EveningDisc));
    showIf("front/fry", !got(Items::EveningSpatula));
    showIf("front/ice", !used(Items::EveningTongs));
    showIf("front/chopstick", fanStopped && !got(Items::EveningChopsticks));
    showIf("front/paper", tableRevealed);
    showIf("front/shuriken", clockFallen && !got(Items::Shuriken));
    // The same node opens TableChair13, so the way to the chopsticks appears together with them
    // when the fan stops.
    showIf("front/chair", fanStopped);

    showIf("right/beans", !got(Items::CoffeeBeans));
    showIf("right/fire", !used(Items::Extinguisher));

    // One condition brings both the man and his shoes to this wall.
    const bool dinerLeft = done(Conditions::DinerLeft);
    showIf("left/shoose", dinerLeft);
    // Last link of a chain on this wall: the shuriken fells the ninja, the remote shows until it
    // is taken, and using it brings this collectible, which stays until taken.
    showIf("left/obj", used(Items::EveningRemote) && !got(Items::Bonus2));
    showIf("left/man", dinerLeft);
    // The kettle's place is a field of the game manager, not an item or a condition as for its
    // neighbours.
    const bool kettleOnHeater = GameManager::getInstance()->isKettleOnHeater;
    showIf("left/kettle", kettleOnHeater);
    // Asks the mill's own class, so the room keeps no second rule for when beans are in it.
    showIf("left/beans", CoffieMill15::holdsBeans());
    showIf("left/lever", used(Items::EveningLever));
    showIf("left/books", used(Items::BookStand));
    Bookshelf15::standBooksIn(node<Node>("left/books"));
    const bool ninjaFallen = used(Items::Shuriken);
    showIf("left/ninja_hole", !ninjaFallen);
    showIf("left/ninja", ninjaFallen);
    showIf("left/remocon", ninjaFallen && !got(Items::EveningRemote));

    showIf("back/obj", !got(Items::Bonus10));
    showIf("back/meat", !got(Items::EveningMeat));
    showIf("back/kettle", !got(Items::EmptyKettle));
    showIf("back/dog", used(Items::Bone));
    showIf("back/diver", !used(Items::GasCanister));
    showIf("back/bone", used(Items::Bone));

    // The delay on "tv1" lasts a round, so a return to the room while it runs starts no second one.
    if (used(Items::EveningDvd) && !node("front/tv1").hasActions()) {
        playCartoon();
    }
}

// Draws the current phase, then advances it: 0 shows no blades, 1 the first picture, 2 the second,
// then 0 again.
void View13_16::update(float /*seconds*/) {
    showIf("front/fan1", fanPhase_ == 1);
    showIf("front/fan2", fanPhase_ == 2);
    fanPhase_ = (fanPhase_ + 1) % 3;
    // Checked after the drawing, so a picture shown a moment ago is hidden too. Unscheduling last
    // leaves the blades hidden for good, as nothing else here shows them.
    if (done(Conditions::EveningFanStopped)) {
        hide("front/fan1");
        hide("front/fan2");
        unscheduleUpdate();
    }
}

void View13_16::playCartoon() {
    // Between rounds the screen is the room's dark one, as in the close-ups.
    cartoon::play(node("front/tv1"), [this](int button) {
        for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
            // Button 2 leaves only "front/tv2" visible. Button 0 equals no picture, since they
            // count from 1, so all are hidden.
            showIf(numbered("front/tv", picture), picture == button);
        }
    });
}
