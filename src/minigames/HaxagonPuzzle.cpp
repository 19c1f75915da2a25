/*
 * Lets the player drag hexagon pieces from a tray onto the cells of a picture. board_ keeps where
 * each piece lies, while pieces_ holds the nodes under the same index. A touch goes through lift()
 * and drop(), which ends in put() on a cell near by or in cancel() back to the tray. fix() places
 * a piece for good, for the start and for the hint. Only put() tests for a win, which leads
 * through clearAnimation() to close().
 */
#include "minigames/HaxagonPuzzle.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "host/NativeLauncher.h"

using namespace engine;

namespace {

constexpr const char* NAME = "HaxagonPuzzle";
constexpr int STORY_LEVEL = 10;
/// The pieces after these never came loose.
constexpr std::size_t LOOSE_PIECES = 8;
constexpr std::size_t LOST_PIECE = 4;
constexpr float SNAP_DISTANCE = 20;
constexpr float LIST_DROP = 100;
constexpr int HELD_Z = 100;

std::vector<Widget*> hexagonsOf(const Node& piece) {
    std::vector<Widget*> hexagons;
    for (const Ref<Node>& hexagon : piece.child("puzzle").children()) {
        hexagons.push_back(&dynamic_cast<Widget&>(*hexagon));
    }
    return hexagons;
}

} // namespace

void HaxagonPuzzle::build() {
    level = STORY_LEVEL;
    setup();
    startTutorial(Conditions::HexagonRulesSeen, Sentences::HexagonRules);
}

// The tray takes up the bar, so the help buttons hang below it.
void HaxagonPuzzle::placeUI(float headerY) {
    GameLayer::placeUI(headerY);
    // With the header at 1200 they stand at 975 on a tablet and 950 elsewhere.
    const float y = headerY - BUTTON_DROP - (NativeLauncher::isTablet() ? 75.0f : 100.0f);
    hintButton().setY(y);
    gameSkipButton().setY(y);
    // A call may come before setup() has loaded the tray.
    if (list_) {
        placeList();
    }
}

void HaxagonPuzzle::placeList() {
    list_->setY(node("bar").y() - LIST_DROP);
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        // Pieces are positioned relative to the tray, so when it moves, the placed ones need new
        // positions to stay on their cells.
        if (const std::optional<int> origin = board_.placedAt(piece)) {
            pieces_[piece]->setPosition(cellPosition(*origin));
        }
    }
}

void HaxagonPuzzle::setup() {
    list_ = &loadBoard(numbered(NAME, level) + ".csb").child("list");
    pieces_.clear();
    std::vector<HexagonBoard::Cells> solution;
    while (Node* piece = list_->findChild(numbered("item", static_cast<int>(pieces_.size()) + 1))) {
        HexagonBoard::Cells& cells = solution.emplace_back();
        for (Widget* hexagon : hexagonsOf(*piece)) {
            cells.push_back(std::stoi(hexagon->name()));
            setTouchEvent(*hexagon, pieces_.size());
        }
        pieces_.push_back(piece);
    }
    board_ = HexagonBoard(std::move(solution));
    // After the new board_, which placeList() asks, and before setupDefault(), whose fixed pieces
    // need the tray's final position.
    placeList();
    setupDefault();

    // No help may finish the picture while its last piece is still lost.
    const bool found = got(Items::PuzzlePiece);
    pieces_.at(LOST_PIECE)->setVisible(found);
    // A restart also brings back the hint button that giveHint() hid, once the piece is found.
    hintButton().setVisible(found);
    gameSkipButton().setVisible(found);
}

void HaxagonPuzzle::setupDefault() {
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        if (piece < LOOSE_PIECES) {
            // The miniature needs its own touch, as showFullSize() hides the hexagons while the
            // piece is in the tray.
            setTouchEvent(pieces_[piece]->child<Widget>("image_0"), piece);
            cancel(piece);
        } else {
            fix(piece, 0);
        }
    }
}

Vec2 HaxagonPuzzle::cellPosition(int cell) const {
    // Turns a cell's position into one relative to the tray: a cell at (300, 500) with the tray at
    // (0, 900) gives (300, -400).
    return base().child(std::to_string(cell)).position() - list_->position();
}

Vec2 HaxagonPuzzle::home(std::size_t piece) const {
    return list_->child(numbered("slot", static_cast<int>(piece) + 1)).position();
}

void HaxagonPuzzle::showFullSize(std::size_t piece, bool full) const {
    pieces_[piece]->child("puzzle").setVisible(full);
    if (Node* miniature = pieces_[piece]->findChild("image_0")) {
        miniature->setVisible(!full);
    }
}

void HaxagonPuzzle::setTouchEvent(Widget& target, std::size_t piece) {
    target.onTouch([this, piece](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) {
            lift(piece);
        } else if (phase == TouchPhase::Moved) {
            pieces_[piece]->setPosition(pieces_[piece]->parent()->toWorld().inverse().apply(touch.location));
        } else {
            // A touch that ends where it began counts as a tap, and sends the piece home.
            drop(piece, touch.location != touch.start);
        }
    });
}

void HaxagonPuzzle::lift(std::size_t piece) {
    // The piece leaves the board while it is held, and put() enters it again.
    board_.lift(piece);
    pieces_[piece]->setLocalZ(HELD_Z);
    showFullSize(piece, true);
}

std::optional<int> HaxagonPuzzle::getFieldByPosition(std::size_t piece) const {
    for (const int cell : board_.cells()) {
        const Vec2 gap = cellPosition(cell) - pieces_[piece]->position();
        // A square around the cell: a gap of (19, -19) snaps, and one of 20 on either axis does
        // not.
        if (std::abs(gap.x) < SNAP_DISTANCE && std::abs(gap.y) < SNAP_DISTANCE) {
            return cell;
        }
    }
    return {};
}

void HaxagonPuzzle::drop(std::size_t piece, bool dragged) {
    pieces_[piece]->setLocalZ(0);
    const std::optional<int> cell = getFieldByPosition(piece);
    if (dragged && cell && canPut(piece, *cell)) {
        put(piece, *cell);
    } else {
        cancel(piece);
    }
}

bool HaxagonPuzzle::canPut(std::size_t piece, int cell) const {
    const std::optional<int> obstacle = board_.obstacle(piece, cell);
    if (obstacle) {
        log("tag == %d", board_.cells().contains(*obstacle) ? 1 : 0);
    }
    return !obstacle;
}

void HaxagonPuzzle::put(std::size_t piece, int cell) {
    log("targetField Name id %s", std::to_string(cell).c_str());
    for (const int covered : board_.covered(piece, cell)) {
        log("puzzle index %d", covered - 1);
        log("field index %s", std::to_string(covered).c_str());
    }
    board_.put(piece, cell);
    pieces_[piece]->setPosition(cellPosition(cell));
    playEffect(Sounds::PUZZLE_TAP);
    if (board_.isCorrect()) {
        clearAnimation();
    }
}

void HaxagonPuzzle::cancel(std::size_t piece) {
    board_.lift(piece);
    pieces_[piece]->setPosition(home(piece));
    showFullSize(piece, false);
}

void HaxagonPuzzle::fix(std::size_t piece, float seconds) {
    const int origin = board_.solvedOrigin(piece);
    // Entered at once, while the picture may still be gliding. There is no test for a win here.
    board_.put(piece, origin);
    showFullSize(piece, true);
    for (Widget* hexagon : hexagonsOf(*pieces_[piece])) {
        hexagon->setTouchEnabled(false);
    }
    pieces_[piece]->run(act::moveTo(seconds, cellPosition(origin)));
}

void HaxagonPuzzle::giveHint() {
    const auto startOf = [](std::size_t piece) { return 0.5f + 2 * static_cast<float>(piece); };
    // With 10 pieces, 5 are shown, starting at 0.5, 2.5, 4.5, 6.5 and 8.5 s, and the block lasts
    // until 10.5 s.
    const std::size_t shown = pieces_.size() / 2;
    Timeline fixing;
    for (std::size_t piece = 0; piece < LOOSE_PIECES; ++piece) {
        // Every loose piece goes home first, even a well placed one, so that none is left on a
        // cell that a fixed one needs.
        cancel(piece);
        if (piece < shown) {
            fixing.add({startOf(piece), [this, piece] { fix(piece, 1); }});
        }
    }
    hintButton().setVisible(false);
    // Each piece has its two seconds, the last one too.
    fixing.add(Step::hold(0, startOf(shown)));
    play(Block::CutScene, fixing);
}

void HaxagonPuzzle::clearAnimation() {
    // The block lasts through the scene that follows at the fireplace.
    celebrate(11);
    animate("complate", act::fadeIn(0.5f));
    store().setInt(NAME, level);
    after(1, [this] { close(); });
}

void HaxagonPuzzle::close() {
    if (!done(Conditions::GameCleared)) {
        // The batch lives to the end of this block, and so spans both changes.
        const CsvManager::Batch oneSave;
        complete(Conditions::HexagonSolved);
        consume(Items::PuzzlePiece);
    }
    curtain([this] {
        leave();
        if (solved_) {
            solved_();
        }
    });
}
