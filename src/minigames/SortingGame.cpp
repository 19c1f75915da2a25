/*
 * Lets the player sort bottles by tapping one and then a lit cell. The loaded scene defines the
 * start: setup() reads the bottles from it into board_. From then on moveTo() changes the board
 * and the bottle's name and position together, because bottles are looked up by the cell number in
 * their name.
 */
#include "minigames/SortingGame.h"

using namespace engine;
using Piece = SortingBoard::Piece;

namespace {

/// A bottle's name always carries the number of its cell.
constexpr std::string_view PIECE = "obj_";

Piece kindOf(const Node& bottle) {
    if (bottle.color() == SortingGame::WHITE) {
        return Piece::White;
    }
    // Any colour other than white and green counts as red.
    return bottle.color() == SortingGame::GREEN ? Piece::Green : Piece::Red;
}

} // namespace

void SortingGame::build() {
    setup();
    startTutorial(Conditions::SortingRulesSeen, Sentences::SortingRules1);
}

Widget& SortingGame::cellNode(int cell) const {
    return boardNode_->child<Widget>(std::to_string(cell));
}

Widget& SortingGame::pieceOn(int cell) const {
    return boardNode_->child<Widget>(numbered(PIECE, cell));
}

void SortingGame::setup() {
    boardNode_ = &loadBoard(hintButton().isVisible() ? "SortingGame_1.csb" : "SortingGame_2.csb");
    board_ = {};
    // Cleared directly, because select() would look for the bottle of the old selection in the
    // board just loaded.
    selected_.reset();
    for (int cell = 1; cell <= SortingBoard::CELLS; ++cell) {
        setWidgetEvent(cellNode(cell), [this, cell] { moveTo(cell); });
        // A cell without a bottle gives null here and stays Piece::None.
        if (auto* bottle = dynamic_cast<Widget*>(boardNode_->findChild(numbered(PIECE, cell)))) {
            board_.set(cell, kindOf(*bottle));
            setWidgetEvent(*bottle, [this, bottle] {
                // Read at each tap, since moveTo() renames the bottle and the `cell` of this loop
                // would be out of date: "obj_12" gives 12. Tapping the selected bottle again lets
                // go of it.
                const int tapped = std::stoi(bottle->name().substr(PIECE.size()));
                select(tapped == selected_ ? std::nullopt : std::optional(tapped));
            });
        }
    }
}

void SortingGame::select(std::optional<int> cell) {
    if (selected_) {
        pieceOn(*selected_).setScale(1);
        pieceOn(*selected_).setLocalZ(0);
    }
    selected_ = cell;
    if (selected_) {
        pieceOn(*selected_).setScale(1.5f);
        pieceOn(*selected_).setLocalZ(1);
    }
    lightupMovePos();
}

void SortingGame::lightupMovePos() {
    for (int cell = 1; cell <= SortingBoard::CELLS; ++cell) {
        cellNode(cell).setVisible(false);
    }
    if (selected_) {
        for (const int cell : board_.targets(*selected_)) {
            cellNode(cell).setVisible(true);
            cellNode(cell).setColor(pieceOn(*selected_).color());
        }
    }
}

void SortingGame::moveTo(int cell) {
    const int from = selected_.value();
    playEffect(Sounds::CHESS_MOVE_HEAVY);
    // This has to run before the bottle is renamed, because it finds the bottle by its old cell to
    // bring it back to normal size. It also clears selected_, which is why `from` is copied first.
    select(std::nullopt);
    board_.move(from, cell);
    Widget& bottle = pieceOn(from);
    bottle.setPosition(cellNode(cell).position());
    // Without the new name, the next tap on this bottle would select the cell that it has left.
    bottle.setName(numbered(PIECE, cell));
    if (board_.isCorrect()) {
        clearAnimation();
    }
}

void SortingGame::restart() {
    curtain([this] { setup(); });
}

void SortingGame::giveHint() {
    // setup() chooses the scene by this button, so it is hidden first, and later restarts load the
    // second scene as long as it stays hidden.
    hintButton().setVisible(false);
    restart();
}

void SortingGame::clearAnimation() {
    celebrate(4);
    after(1, [this] { close(); });
}

void SortingGame::close() {
    complete(Conditions::SortingSolved);
    warnIfInventoryFull();
    curtain([this] {
        playEffect(Sounds::REFRIGERATOR_OPEN);
        leave(1);
    });
}
