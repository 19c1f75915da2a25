#include "rooms/views09_12/View9_12.h"

#include "core/SceneManager.h"
#include "core/Sounds.h"
#include "rooms/views09_12/Balcony10.h"
#include "rooms/views09_12/BarSet.h"
#include "rooms/views09_12/BedLeft11.h"
#include "rooms/views09_12/BedLeftTelephone11.h"
#include "rooms/views09_12/BedView11.h"
#include "rooms/views09_12/Corridor11.h"
#include "rooms/views09_12/Fan9.h"
#include "rooms/views09_12/FireplaceBlackView10.h"
#include "rooms/views09_12/MiniBar11.h"
#include "rooms/views09_12/OnsenView12.h"
#include "rooms/views09_12/Sofa9.h"
#include "rooms/views09_12/SofaBack10.h"
#include "rooms/views09_12/Table11.h"
#include "rooms/views09_12/TvBoard9.h"
#include "rooms/views09_12/Waffle9.h"
#include "rooms/views09_12/WashbasinView12.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

using namespace engine;

void View9_12::build() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    scheduleUpdate(0.1f);
}

void View9_12::setupFrontObjects() {
    opens<Waffle9>("front/table");
    opens<TvBoard9>("front/tvBoard");
    opens<Sofa9>("front/sofa");
    opens<Fan9>("front/fan");
}

void View9_12::setupRightObjects() {
    opens<FireplaceBlackView10>("right/fireplace");
    opens<Balcony10>("right/balcony");
}

void View9_12::setupBackObjects() {
    opens<OnsenView12>("back/onsen");
    opens<WashbasinView12>("back/washbasin");
}

// The table holds nothing to do until the call has brought the second bottle.
void View9_12::setupLeftObjects() {
    opens<BedView11>("left/bed");
    opens<MiniBar11>("left/minibar");
    opens<Table11>("left/table");
    opens<Table11>("left/bottle2");
    opens<Corridor11>("left/corridor");
}

void View9_12::loadLayer() {
    showIf("front/pot", !used(Items::MorningHammer));
    showIf("front/broken", used(Items::MorningHammer));
    showIf("front/concent_chair", done(Conditions::MorningFanStopped) && !got(Items::MorningCord));
    hide("front/concent_fan");
    showIf("front/lever", used(Items::ToneArm));
    showIf("front/display", done(Conditions::MorningDvdPlayed));
    showIf("front/dvd_lit", used(Items::Dvd));

    showIf("right/hanger", !got(Items::Hanger));
    showIf("right/ladder", !used(Items::MorningMatch));
    const bool torn = !used(Items::ThreadedNeedle);
    for (int stitches = 0; stitches < 3; ++stitches) {
        showIf(numbered("right/broken_", stitches + 1), torn && SofaBack10::count == stitches);
    }
    showIf("right/art", done(Conditions::PanelSolved));
    showIf("right/teapot", done(Conditions::MorningFireplaceOpened));
    showIf("right/fire", !used(Items::MorningMatch));
    showIf("right/fire_white", !used(Items::GlassOfWater));

    // The water heater sends the woman to the bath, and brings the man back from it.
    const bool heated = done(Conditions::MorningWaterHeaterUnlocked);
    showIf("back/soup", !got(Items::Soap));
    showIf("back/shoose", heated);
    showIf("back/man", heated);
    showIf("back/woman", heated);
    showIf("back/faucet", used(Items::Faucet));
    showIf("back/disp", used(Items::SdCard));

    showIf("left/faucet", !got(Items::Faucet) && used(Items::MorningCorkscrew));
    showIf("left/woman", !heated);
    showIf("left/empty", used(Items::MorningCorkscrew));
    showIf("left/glass", !used(Items::MorningCorkscrew));
    touchableIf("left/table", done(Conditions::MorningCallMade));
    showIf("left/bottle2", done(Conditions::MorningCallMade));
    opaqueIf("left/bottle_empty", !done(Conditions::MorningCallAnswered));
    for (const auto& [name, shown] : barSet()) {
        showIf(std::string("left/").append(name), shown);
    }

    if (done(Conditions::MorningCallMade) && !done(Conditions::MorningCallAnswered)) {
        complete(Conditions::MorningCallAnswered);
        // A room that is being built belongs to no running scene yet, and a block now would go to the one before.
        after(0, [this] { afterTheCall(); });
    }
}

void View9_12::update(float /*seconds*/) {
    showIf("front/fan1", fanPhase_ == 1);
    showIf("front/fan2", fanPhase_ == 2);
    fanPhase_ = (fanPhase_ + 1) % 3;
    if (done(Conditions::MorningFanStopped)) {
        hide("front/fan1");
        hide("front/fan2");
        unscheduleUpdate();
    }
}

// The emptied bottle is taken away, and the player is put back at the telephone. The scene holds its own block for
// all its length, also when it starts on a resumed game with no call before it, so nothing can be opened under the
// close-ups that it pushes; and it pushes them only over the room.
void View9_12::afterTheCall() {
    constexpr float LENGTH = 8;
    Timeline{
        {3, node<Node>("left/bottle_empty"), act::fadeOut(1)},
        {3, Sounds::REFRIGERATOR_OPEN},
        {5,
         [this] {
             if (!GameScene::current()) {
                 return;
             }
             SceneManager::getInstance()->fade([self = weak_from_this()] {
                 const GameScene* scene = GameScene::current();
                 const auto room = self.lock();
                 if (!room || !scene || scene->getCurrentObjectLayer() != room.get()) {
                     return;
                 }
                 push<BedView11>();
                 push<BedLeft11>();
                 push<BedLeftTelephone11>();
             });
         }},
        // The call's own block and hidden bars end here too.
        Timeline::Step::release(LENGTH, Block::CutScene),
    }
        .play(*this, Block::OwnCutScene);
}
