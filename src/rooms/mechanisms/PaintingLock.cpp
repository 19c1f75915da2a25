/*
 * Runs a sequence lock on a painting that hides a card: each press sways it, and solving it tilts
 * it and lets the card slide out. build creates the stash that both the tap and slideCardOut use,
 * and conditionType decides whether the buttons or the tap on the painting work.
 */
#include "rooms/mechanisms/PaintingLock.h"

#include "core/Sounds.h"
#include "scene/Timeline.h"

using namespace engine;

namespace {
constexpr float SWAY = 20;
constexpr float SWAY_TIME = 0.1f;
} // namespace

void PaintingLock::build() {
    SequenceLock::build();
    stash_.emplace(node("art"), node("card"), hidden_);
    for (int number = 1; number <= BUTTONS; ++number) {
        showIf(numbered("", number), !done(conditionType));
    }
    onTap("touch", [this] {
        if (done(conditionType)) {
            stash_->tilt();
        }
    });
}

void PaintingLock::loadLayer() {
    if (got(hidden_)) {
        hide("card");
    }
}

void PaintingLock::onPressed(int number) {
    const float sway = number % 2 == 1 ? -SWAY : SWAY;
    play(Block::Input,
         {{0, Sounds::ART_TAP}, {node<Node>("art"), {act::rotateTo(SWAY_TIME, sway), act::rotateTo(SWAY_TIME, 0)}}});
}

void PaintingLock::close() {
    complete(conditionType);
    for (int number = 1; number <= BUTTONS; ++number) {
        hide(numbered("", number));
    }
    Timeline timeline;
    if (opening_ != nullptr) {
        timeline.add({0, opening_});
    }
    // The slide starts at 1 s and takes 1 s, so it ends together with the hold.
    timeline.add({1, [this] { slideCardOut(); }});
    // The game's rule: 2 s without input while the card comes out.
    timeline.add(Step::hold(0, 2));
    play(Block::OwnCutScene, timeline);
}

void PaintingLock::slideCardOut() {
    stash_->tilt();
    Widget& card = node("card");
    // The card jumps to its reveal mark first, so that the move starts from there.
    card.setY(node<Node>("card.reveal").y());
    card.run(act::moveTo(1, {card.x(), node<Node>("card.rest").y()}));
}
