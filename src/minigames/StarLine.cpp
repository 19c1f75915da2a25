/*
 * Lets the player draw on a StarBoard by moving an unseen pen, whose contacts with the boxes'
 * circles say which box to paint. A stroke runs from takePen through onContactBegin to cancel,
 * which also tests for a full grid. board_ holds the truth, and showLines redraws everything from
 * it after a change. setup has to run whenever grid_ changes, since the nodes, the board and its
 * blank copy all depend on it. Filling the small grid leads to the large one, and filling that
 * closes the game.
 */
#include "minigames/StarLine.h"

#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"
#include "minigames/NumberList.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* HINTS = "StarLine_Hint.csv";
// Each side's contact mask holds the other's category: Ball is 24, which includes 8, and Block is
// 4.
constexpr unsigned PEN = 4;
constexpr unsigned BOX = 8;
constexpr int PAIRS_PER_HINT = 2;
constexpr Color UNPAINTED{166, 166, 166};
constexpr int LINES_Z = 1;
constexpr int STARS_Z = 2;

void setupObject(Node& node, Circle circle) {
    SceneManager::getInstance()->currentScene->addCircle(node, circle);
}

} // namespace

void StarLine::build() {
    // Once the small grid's result is stored, the layer begins with the large one.
    if (store().getBool(SMALL_GRID.layoutName)) {
        grid_ = &LARGE_GRID;
    }
    onTap("next", [this] { next(); });
    setup();
    startTutorial(Conditions::StarLineRulesSeen, Sentences::StarLineRules1);
}

Widget& StarLine::boxNode(int box) const {
    return gridNode_->child<Widget>(numbered("box_", box));
}

Node& StarLine::star(int pair, int which) const {
    return gridNode_->child(std::to_string(pair) + numbered("_", which));
}

void StarLine::setup() {
    gridNode_ = &loadBoard(std::string(grid_->layoutName) + ".csb");
    lines_ = &gridNode_->addChild(make<DrawNode>(), LINES_Z);
    pen_ = nullptr;
    hintCount_ = 0;
    hintButton().setVisible(true);

    for (int number = 1; number <= grid_->side * grid_->side; ++number) {
        Widget& box = boxNode(number);
        // takePen and onContactBegin read the box's number back from this tag.
        box.setTag(number);
        setupButton(box);
        setupObject(box, {box.size().width / 2, BOX, Contact::Block});
    }
    std::vector<StarBoard::Stars> stars;
    for (int pair = 1; pair <= grid_->side; ++pair) {
        // A star's tag is the number of its box; its position is then taken from that box.
        stars.push_back({star(pair, 1).tag(), star(pair, 2).tag()});
        for (Node* end : {&star(pair, 1), &star(pair, 2)}) {
            end->setPosition(boxNode(end->tag()).position());
            end->setLocalZ(STARS_Z);
        }
    }
    board_ = StarBoard(grid_->side, stars);
    // giveHint tries its lines on this blank copy, so the player's lines do not affect the check.
    dealt_ = board_;
    showLines();
}

void StarLine::setupButton(Widget& box) {
    box.setTouchEnabled(true);
    box.onTouch([this, &box](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) {
            // A touch that finds no line to draw leaves pen_ null, and the later phases then do
            // nothing.
            takePen(box);
        } else if (phase != TouchPhase::Moved) {
            cancel();
        } else if (pen_) {
            // The touch is in world coordinates, but the pen is a child of the grid and needs the
            // grid's own.
            pen_->setPosition(gridNode_->toWorld().inverse().apply(touch.location));
        }
    });
}

void StarLine::takePen(const Widget& box) {
    board_.beginStroke(box.tag());
    if (board_.isDrawing()) {
        pen_ = &gridNode_->addChild(make<Node>());
        pen_->setPosition(box.position());
        setupObject(*pen_, {box.size().width / 10, PEN, Contact::Ball});
        // Starting on a star has already cut its old line down to one box, so the picture must
        // follow at once.
        showLines();
    }
}

void StarLine::onContactBegin(const engine::Contact& contact) {
    // The box may be either party to the contact; its category tells which.
    board_.paint((contact.categoryA == BOX ? contact.a : contact.b).tag());
    showLines();
    // Reaching the second star ends the stroke inside board_ while the finger is still down.
    // cancel then removes the pen, and when the finger lifts it finds pen_ null and returns.
    if (!board_.isDrawing()) {
        cancel();
    }
}

void StarLine::cancel() {
    if (!pen_) {
        return;
    }
    std::exchange(pen_, nullptr)->removeFromParent();
    // Ending the stroke comes before the redraw and the test, because it drops a line that is only
    // a single star.
    board_.endStroke();
    showLines();
    if (board_.isClear()) {
        clearAnimation();
    }
}

void StarLine::showLines() {
    for (int number = 1; number <= grid_->side * grid_->side; ++number) {
        const std::optional<int> pair = board_.pairOn(number);
        boxNode(number).setColor(pair ? star(*pair, 1).color() : UNPAINTED);
        boxNode(number).setOpacity(pair ? 128 : 56);
    }
    lines_->clear();
    for (int pair = 1; pair <= grid_->side; ++pair) {
        const StarBoard::Line& line = board_.line(pair);
        const Color color = star(pair, 1).color();
        // A line of four boxes gives three segments; a line of one gives only the dot below.
        for (std::size_t i = 1; i < line.size(); ++i) {
            lines_->drawSegment(boxNode(line[i - 1]).position(), boxNode(line[i]).position(), 7, color);
        }
        // The handle by which an unfinished line is taken up again.
        if (!line.empty()) {
            lines_->drawDot(boxNode(line.back()).position(), 16, color);
        }
    }
}

void StarLine::giveHint() {
    // The first request brings the count to 2 and keeps the button; the second brings it to 4 and
    // hides it.
    hintCount_ += PAIRS_PER_HINT;
    hintButton().setVisible(hintCount_ <= PAIRS_PER_HINT);
    std::vector<std::string> pairs;
    for (int pair = 1; pair <= grid_->side; ++pair) {
        pairs.push_back(std::to_string(pair));
    }
    // Each line has to join its own stars, and all of them to fill the grid.
    const auto fits = [this](const Level& lines) {
        StarBoard board = dealt_;
        const int boxes = board.side() * board.side();
        // The range is checked first because the board itself does not: with side 5, box 26 would
        // pass as the neighbour of 21. Comparing the line afterwards catches boxes that the board
        // refused. A line that stops short of its second star leaves that box empty, so the board
        // is not clear.
        for (std::size_t pair = 1; pair <= lines.size(); ++pair) {
            if (lines[pair - 1].empty() ||
                std::ranges::any_of(lines[pair - 1], [boxes](int box) { return box < 1 || box > boxes; })) {
                return false;
            }
            board.drawLocked(lines[pair - 1]);
            if (board.line(static_cast<int>(pair)) != lines[pair - 1]) {
                return false;
            }
        }
        return board.isClear();
    };
    const Level lines = checkedLevel(*CsvData::create(HINTS), CsvData::shipped(HINTS), grid_->hintRow, pairs, fits);
    // Drawing starts from pair 1 each time, which does no harm to pairs that an earlier hint has
    // locked.
    for (int pair = 1; pair <= std::min(hintCount_, grid_->side); ++pair) {
        board_.drawLocked(lines.at(static_cast<std::size_t>(pair - 1)));
    }
    showLines();
    // The hint may fill the last gaps beside lines that the player has already drawn.
    if (board_.isClear()) {
        clearAnimation();
    }
}

// Deals the same grid again after the pause, without its lines and with the hints counted from 0;
// grid_ stays as it is.
void StarLine::next() {
    constexpr float PAUSE = 1.5f;
    play(Block::CutScene, {{PAUSE, [this] { setup(); }}});
}

void StarLine::clearAnimation() {
    // A skip holds for the whole game: on the second grid, the next request for help solves it too.
    storeResult(grid_->layoutName);
    celebrate(4);
    after(1, [this] {
        if (grid_ == &LARGE_GRID) {
            close();
            return;
        }
        curtain([this] {
            // The grid is switched before the restart, because setup reads its layout and side
            // from grid_.
            grid_ = &LARGE_GRID;
            restart();
        });
    });
}

void StarLine::close() {
    complete(Conditions::StarLineSolved);
    leave();
}
