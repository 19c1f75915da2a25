/*
 * Plays the puzzle in pairs of taps: the first lifts a peg's top bucket, and the second puts it on
 * the tapped peg or, if the board refuses, back down. held_ carries the bucket from one tap to the
 * other. board_ changes at once in put, while the picture follows in an animation that ends with
 * the test for a win. setup loads the board and its picture together, so that the two agree.
 */
#include "minigames/TowerOfHanoi.h"

#include "host/NativeLauncher.h"

using namespace engine;

namespace {

constexpr float STACK_Y = 520;
constexpr float LIFT = 300;
constexpr float MOVE_TIME = 0.2f;

Action glideTo(Vec2 place) {
    return act::easeInOut(act::moveTo(MOVE_TIME, place));
}

} // namespace

void TowerOfHanoi::build() {
    setup();
    startTutorial(Conditions::HanoiRulesSeen, Sentences::HanoiRules1);
}

void TowerOfHanoi::fitStrips() {
    // A view that is scaled down always gets its strips.
    front().setScale(0.9f);
    adjusumentBarSize("FindGame");
    front().setScale(1.0461f);
    // On a short screen a lifted bucket would reach behind the bar.
    const float drop = NativeLauncher::getFrameOutHeight() > 100 ? 120 : 0;
    for (Widget* part : {&base(), &front()}) {
        // Adding the previous drop back keeps repeated calls from piling up: a second call with
        // 120 adds 120 and takes 120 off again.
        part->setY(part->y() + drop_ - drop);
    }
    drop_ = drop;
}

void TowerOfHanoi::setup() {
    // The hidden hint button is the only record that the hint was used, so later restarts begin
    // from the hint's position too.
    const bool hinted = !hintButton().isVisible();
    board_ = hinted ? HanoiBoard::hint() : HanoiBoard::start();
    boardNode_ = &loadBoard(levelName() + (hinted ? "_Hint.csb" : ".csb"));
    held_.reset();
    base().setScale(0.97f);
    for (int peg = 1; peg <= HanoiBoard::PEGS; ++peg) {
        setupTouchEvent(peg);
    }
}

// Throws when nothing is held, so callers use it only while held_ is set.
Node& TowerOfHanoi::heldDisk() const {
    return boardNode_->child(std::to_string(held_.value()));
}

Widget& TowerOfHanoi::pegArea(int peg) const {
    return boardNode_->child<Widget>(numbered("touch", peg));
}

void TowerOfHanoi::setupTouchEvent(int peg) {
    pegArea(peg).onTouch([this, peg](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Began) {
            return;
        }
        if (!held_) {
            // A tap on an empty peg does nothing.
            if (const auto top = board_.getTopObject(peg)) {
                up(*top);
            }
        } else if (board_.canPut(*held_, peg)) {
            put(peg);
        } else {
            cancel();
        }
    });
}

void TowerOfHanoi::up(int disk) {
    held_ = disk;
    play(Block::Input, {{heldDisk(), glideTo(heldDisk().position() + Vec2{0, LIFT})}});
}

void TowerOfHanoi::cancel() {
    // The node is looked up through held_, so the reset has to come after this.
    play(Block::Input, {{heldDisk(), glideTo(heldDisk().position() - Vec2{0, LIFT})}});
    held_.reset();
}

void TowerOfHanoi::put(int peg) {
    Node& disk = heldDisk();
    // All buckets are of one height.
    const Vec2 place{pegArea(peg).x(), STACK_Y + static_cast<float>(board_.count(peg)) * disk.size().height};
    // The place above has to be worked out before this changes the count: a count of 2 means two
    // bucket heights above STACK_Y.
    board_.put(held_.value(), peg);
    held_.reset();
    // The bucket glides sideways at its lifted height, then down. The win waits until it has
    // landed.
    play(Block::Input, {{disk, {glideTo({place.x, disk.y()}), glideTo(place), act::call([this] {
                                    playEffect(Sounds::OKE);
                                    if (board_.isCorrect()) {
                                        clearAnimation();
                                    }
                                })}}});
}

void TowerOfHanoi::restart() {
    curtain([this] { setup(); });
}

void TowerOfHanoi::giveHint() {
    if (hintButton().isVisible()) {
        // This must come before the restart, as setup chooses the hint's board by it.
        hintButton().setVisible(false);
        gameSkipButton().setVisible(true);
        restart();
    }
}

void TowerOfHanoi::clearAnimation() {
    celebrate(1);
    storeResult(levelName());
    after(1, [this] { close(); });
}

void TowerOfHanoi::close() {
    const CsvManager::Batch oneSave;
    complete(Conditions::HanoiSolved);
    give(Items::MatchBox);
    leave();
}
