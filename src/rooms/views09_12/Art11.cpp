#include "rooms/views09_12/Art11.h"

#include "rooms/views09_12/Bookshelf11.h"
#include "rooms/views09_12/Record11.h"

using namespace engine;

namespace {
constexpr float SWAY = 20;
constexpr float SWAY_TIME = 0.1f;
} // namespace

void Art11::build() {
    SequenceLock::build();
    stash_.emplace(node("art"), node("card"), Items::CardKey);
    for (int number = 1; number <= 4; ++number) {
        showIf(numbered("", number), !done(conditionType));
    }
    onTap("touch", [this] {
        if (done(conditionType)) {
            stash_->tilt();
        }
    });
    opens<Record11>("record");
    opens<Bookshelf11>("book");
}

void Art11::loadLayer() {
    if (got(Items::CardKey)) {
        hide("card");
    }
    showIf("tablet", used(Items::Tablet));
    showIf("connect", used(Items::MorningCord));
    showIf("disc", used(Items::MorningDisc));
    showIf("lever", used(Items::MorningLever));
}

// The painting swings on its nail: the sun and the boat to the left, the peak and the birds to the right.
void Art11::onPressed(int number) {
    play(Block::Input, {}, 2 * SWAY_TIME);
    playEffect(Sounds::ART_TAP);
    const float sway = number % 2 == 1 ? -SWAY : SWAY;
    animate("art", {act::rotateTo(SWAY_TIME, sway), act::rotateTo(SWAY_TIME, 0)});
}

void Art11::close() {
    complete(conditionType);
    for (int number = 1; number <= 4; ++number) {
        hide(numbered("", number));
    }
    play(Block::OwnCutScene, {{0, Sounds::DOOR_OPEN_LIGHT}, {1, [this] { slideCardOut(); }}}, 2);
}

void Art11::slideCardOut() {
    stash_->tilt();
    Widget& card = node("card");
    card.setY(node<Node>("card.reveal").y());
    card.run(act::moveTo(1, {card.x(), node<Node>("card.rest").y()}));
}
