/*
 * Runs the game of turning panels: a table row gives the start and the taps that solve it, board_
 * holds the state and the tiles show it. A tap goes to returnTile(), which turns the board at once
 * and then plays the turning. When the board is correct, clearAnimation() stores the win and shows
 * the whole picture, and close() gives the reward and leaves. A hidden hint button is what marks
 * the hint mode, so its visibility has to be right before setupTiles() runs.
 */
#include "minigames/PanelGame.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "minigames/NumberList.h"

using namespace engine;

namespace {

constexpr float HALF_TURN_TIME = 0.2f;
// The cells of the column "setup". Any other value lies face up but askew.
constexpr int FACE_DOWN = 0;
constexpr int UPRIGHT = 1;
/// The pieces of each picture.
constexpr std::size_t CELLS = 9;

// Two blinks of 0.4 seconds with 0.2 between them, then a rest of 1.7: the pattern repeats every
// 2.7 seconds.
Action doubleBlink() {
    const Action blink{act::fadeOut(0.1f), act::delay(0.2f), act::fadeIn(0.1f)};
    return act::forever({blink, act::delay(0.2f), blink, act::delay(1.7f)});
}

} // namespace

void PanelGame::build() {
    setupTiles();
    startTutorial(Conditions::PanelRulesSeen, Sentences::PanelRules1);
}

void PanelGame::setupTiles() {
    // front() is the column "setup" and back() is "hint", in the order in which they are asked for
    // below.
    const auto fits = [](const Level& level) {
        std::vector<bool> faceUp;
        for (const int state : level.front()) {
            faceUp.push_back(state != FACE_DOWN);
        }
        return faceUp.size() == CELLS && PanelBoard(faceUp).isSolvedBy(level.back());
    };
    const Level cells = checkedLevel("PanelGame.csv", std::to_string(level), {"setup", "hint"}, fits);
    const std::vector<int>& start = cells.front();
    const std::vector<int>& solution = cells.back();

    std::vector<bool> faceUp;
    for (const int state : start) {
        faceUp.push_back(state != FACE_DOWN);
    }
    board_ = PanelBoard(std::move(faceUp));
    createTiles(board_.grid());

    for (std::size_t index = 0; index < start.size(); ++index) {
        const int cell = static_cast<int>(index);
        log("%d", cell);
        ImageView& image = tile(cell + 1);
        const auto angle = static_cast<float>(director().random() % 4 * 90);
        // Only the first setup fills angles_. Later ones draw a new angle for the start, but a
        // panel that is tapped face down keeps lying as it did before.
        if (angles_.size() == index) {
            angles_.push_back(angle);
        }
        showFace(cell, board_.isFaceUp(cell));
        // This has to follow showFace(), which sets a rotation of its own: a panel that starts
        // face up but askew would otherwise lie straight.
        image.setRotation(start[index] == UPRIGHT ? 0 : angle);
        image.onTouch([this, cell](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Began) {
                returnTile(cell);
            }
        });
        if (inHintMode() && solution.at(index) == 1) {
            image.run(doubleBlink());
        } else if (inHintMode()) {
            image.setTouchEnabled(false);
        }
    }
}

void PanelGame::showFace(int cell, bool faceUp) {
    ImageView& image = tile(cell + 1);
    image.loadTexture(faceUp ? numbered("panel_", level) + numbered("-", cell + 1) + ".jpg" : "PanelGame_obj.png");
    image.setRotation(faceUp ? 0 : angles_.at(static_cast<std::size_t>(cell)));
}

void PanelGame::returnTile(int cell) {
    // In hint mode a second tap would undo the first, so the panel takes no more. Its blinking may
    // stop halfway through a fade, hence the full opacity.
    if (inHintMode()) {
        ImageView& tapped = tile(cell + 1);
        tapped.stopAllActions();
        tapped.setOpacity(255);
        tapped.setTouchEnabled(false);
    }
    Timeline turning{{0, Sounds::VANITY_BTN}};
    // The board is turned once, before the first pass, so isFaceUp() already gives the new side.
    // Each panel narrows to nothing, changes its picture while it can't be seen, and widens again.
    for (const int turned : board_.turn(cell)) {
        const auto changeFace = [this, turned, faceUp = board_.isFaceUp(turned)] { showFace(turned, faceUp); };
        turning.add({tile(turned + 1),
                     {act::easeInOut(act::scaleTo(HALF_TURN_TIME, 0, 1)), act::call(changeFace),
                      act::easeInOut(act::scaleTo(HALF_TURN_TIME, 1))}});
    }
    play(Block::Input, turning);
    if (board_.isCorrect()) {
        // No further tap may undo the win, or win again, before it is shown.
        constexpr float PAUSE = 0.5f;
        // The pause is longer than the two half turns, 0.4 seconds together: clearAnimation()
        // stops the actions of the tiles, and would leave a panel narrow in the middle of its
        // turn.
        play(Block::OwnInput, {{PAUSE, [this] { clearAnimation(); }}});
    }
}

void PanelGame::giveHint() {
    // Hidden before setupTiles(), which then makes the panels of the solution blink and shuts off
    // the others.
    hintButton().setVisible(false);
    restartButton().setVisible(false);
    setupTiles();
}

void PanelGame::clearAnimation() {
    hintButton().setVisible(false);
    for (const Ref<Node>& image : base().children()) {
        image->stopAllActions();
        image->setOpacity(255);
    }
    store().setInt("PanelGame", level);
    // The whole picture is seen before the seal covers it.
    play(Block::CutScene, {{0, Sounds::DOOR_OPEN_LIGHT}, {1, [this] { celebrate(1.2f); }}, {2, [this] { close(); }}},
         2.2f);
}

void PanelGame::close() {
    const CsvManager::Batch oneSave;
    complete(Conditions::PanelSolved);
    give(Items::MorningBattery2);
    leave();
}
