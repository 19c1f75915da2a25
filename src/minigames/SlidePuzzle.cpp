/*
 * Runs the sliding tiles: a table gives the arrangement, board_ holds which tile lies in which
 * cell, and the images follow it. dragTile() makes a direction of the drag and asks the board for
 * the slide, and replaceTile() then shows it. The slide that completes the order leads to
 * clearAnimation(), which stores the win, fades in the missing tile and closes. Restart and hint
 * lay all tiles out again behind the curtain.
 */
#include "minigames/SlidePuzzle.h"

#include "engine/Director.h"
#include "minigames/NumberList.h"

using namespace engine;

namespace {

constexpr int TILE_COUNT = 9;
constexpr float SLIDE_TIME = 0.1f;

std::vector<int> arrangement(const std::string& file, int row) {
    // The picture is cut into so many tiles.
    const auto fits = [](const Level& level) {
        // canBeSolved() alone would also take a square of another size, such as 16 tiles.
        return level.front().size() == TILE_COUNT && SlideBoard(level.front()).canBeSolved();
    };
    return checkedLevel(file, std::to_string(row), {std::to_string(TILE_COUNT)}, fits).front();
}

std::optional<SquareGrid::Way> wayOf(Vec2 drag) {
    using enum SquareGrid::Way;
    constexpr float THRESHOLD = 25;
    // The vertical is tested first, so a drag by (40, 30) means up although it goes further
    // sideways. Up to 25 either way, there is no direction yet.
    if (std::abs(drag.y) > THRESHOLD) {
        return drag.y > 0 ? Up : Down;
    }
    if (std::abs(drag.x) > THRESHOLD) {
        return drag.x > 0 ? Right : Left;
    }
    return {};
}

} // namespace

void SlidePuzzle::build() {
    setupButtons();
    startTutorial(Conditions::SlideRulesSeen, Sentences::SlideRules);
}

void SlidePuzzle::setupButtons() {
    setupTiles(getRandomNum());
}

std::vector<int> SlidePuzzle::getRandomNum() const {
    return arrangement("Puzzle_random.csv", level);
}

void SlidePuzzle::setupTiles(std::vector<int> order) {
    board_ = SlideBoard(std::move(order));
    createTiles(board_.grid());
    for (int number = 1; number <= board_.blank(); ++number) {
        ImageView& image = tile(number);
        image.loadTexture(std::to_string(board_.grid().side - 2) + numbered("-", number) + ".jpg");
        image.setPosition(centerOf(board_.cellOf(number)));
        image.onTouch([this, number](TouchPhase phase, const Touch& touch) { dragTile(number, phase, touch); });
    }
    // The blank is a tile with its own part of the picture, unseen until the win fades it in.
    tile(board_.blank()).setOpacity(0);
    tile(board_.blank()).setTouchEnabled(false);
}

void SlidePuzzle::dragTile(int number, TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Moved) {
        dragArmed_ = phase == TouchPhase::Began;
        return;
    }
    const auto way = wayOf(touch.location - touch.start);
    // The order of the tests matters. A drag that is still too short stays armed, while the first
    // one with a direction uses up the touch, even if the board then refuses the slide.
    if (way && std::exchange(dragArmed_, false) && board_.slide(number, *way)) {
        replaceTile(number);
    }
}

void SlidePuzzle::replaceTile(int number) {
    Timeline sliding{{0, Sounds::VANITY_BTN}};
    // The board has already swapped the two, so cellOf() gives the cell that each has to move to.
    for (const int moved : {number, board_.blank()}) {
        sliding.add({tile(moved), act::easeInOut(act::moveTo(SLIDE_TIME, centerOf(board_.cellOf(moved))))});
    }
    if (board_.isCorrect()) {
        sliding.add({SLIDE_TIME, [this] { clearAnimation(); }});
    }
    play(Block::Input, sliding);
}

void SlidePuzzle::restart() {
    curtain([this] { setupButtons(); });
}

void SlidePuzzle::giveHint() {
    curtain([this] {
        run(act::repeat({act::delay(0.1f), act::call([] { playEffect(Sounds::VANITY_BTN); })}, 5));
        // The stage is taken from the board before setupTiles() replaces it. On a side of 3, up to
        // two tiles at home give row 1, and three or more give min(3 / 3 + 1, 2) = 2.
        setupTiles(arrangement("Puzzle_hint.csv", board_.hintStage()));
    });
}

void SlidePuzzle::clearAnimation() {
    // No seal: the reward is the picture, which the last tile completes.
    store().setBool(numbered("SlidePuzzle_", level), true);
    store().setBool(numbered("SlidePuzzleHint_", level), !hintButton().isVisible());
    play(Block::CutScene,
         {{tile(board_.blank()), act::fadeIn(0.2f)}, {0, Sounds::DOOR_OPEN_LIGHT}, {1, [this] { close(); }}}, 2);
}

void SlidePuzzle::close() {
    complete(Conditions::SlideSolved);
    leave();
}
