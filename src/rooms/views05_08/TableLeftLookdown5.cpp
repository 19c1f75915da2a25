#include "rooms/views05_08/TableLeftLookdown5.h"

using namespace engine;

namespace {
constexpr float TIP_TIME = 0.5f;
constexpr float TIP_ANGLE = 30;
/// The first five lean one way, the other five the other.
constexpr int LAST_TIPPING_RIGHT = 5;
constexpr float SUCCESS_BLOCK = 1.2f;
constexpr float MATCH_DELAY = 1;
} // namespace

void giveOwedMatchStick() {
    if (done(Conditions::DiningTableSolved) && !got(Items::DiningMatchStick)) {
        verbs::give(Items::DiningMatchStick);
    }
}

void TableLeftLookdown5::loadLayer() {
    giveOwedMatchStick();
    showIf("obj_6/item", !got(Items::DiningMatchStick));
}

void TableLeftLookdown5::onPressed(int number) {
    Widget& area = node(numbered("touch_", number));
    const float tip = number <= LAST_TIPPING_RIGHT ? TIP_ANGLE : -TIP_ANGLE;
    area.setTouchEnabled(false);
    animate(numbered("obj_", number), {act::rotateBy(TIP_TIME, tip), act::rotateBy(TIP_TIME, -tip),
                                       act::call([&area] { area.setTouchEnabled(true); })});
    playEffect(Sounds::CARB);
}

// The lock stays open on the table, and the match stick rolls out of the ashtray.
void TableLeftLookdown5::close() {
    complete(conditionType);
    play(Block::OwnCutScene, {{0, Sounds::CARB},
                              {MATCH_DELAY,
                               [this] {
                                   hide("obj_6/item");
                                   giveOwedMatchStick();
                               }},
                              // The game's rule: input returns 0.2 s after the match stick.
                              Step::hold(0, SUCCESS_BLOCK)});
}
