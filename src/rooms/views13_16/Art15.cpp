#include "rooms/views13_16/Art15.h"

#include "core/GameManager.h"

using namespace engine;

namespace {
constexpr float SWAY = 20;
constexpr float SWAY_TIME = 0.1f;
} // namespace

void Art15::build() {
    SequenceLock::build();
    stash_.emplace(node("art"), node("card"), Items::Fork);
    for (int number = 1; number <= 4; ++number) {
        showIf(numbered("", number), !done(conditionType));
    }
    onTap("touch", [this] {
        if (done(conditionType)) {
            stash_->tilt();
        }
    });
}

void Art15::loadLayer() {
    if (got(Items::Fork)) {
        hide("card");
    }
    showIf("kettle", GameManager::getInstance()->isKettleOnHeater);
    showIf("lever", used(Items::EveningLever));
    showIf("book", used(Items::BookStand));
}

// The painting swings on its nail: the left buttons tip it to the left, the right ones to the right.
void Art15::onPressed(int number) {
    play(Block::Input, {}, 2 * SWAY_TIME);
    playEffect(Sounds::ART_TAP);
    const float sway = number % 2 == 1 ? -SWAY : SWAY;
    animate("art", {act::rotateTo(SWAY_TIME, sway), act::rotateTo(SWAY_TIME, 0)});
}

void Art15::close() {
    complete(conditionType);
    for (int number = 1; number <= 4; ++number) {
        hide(numbered("", number));
    }
    play(Block::OwnCutScene, {{1, [this] { slideCardOut(); }}}, 2);
}

void Art15::slideCardOut() {
    stash_->tilt();
    Widget& card = node("card");
    card.setY(node<Node>("card.reveal").y());
    card.run(act::moveTo(1, {card.x(), node<Node>("card.rest").y()}));
}
