/*
 * Keeps each pair's line as an ordered list of boxes, which one stroke at a time may change.
 * beginStroke chooses the pair, paint edits the lines as boxes are entered, and endStroke lets go.
 * drawLocked runs a given line through the same three steps, so it obeys the same rules.
 */
#include "minigames/StarBoard.h"

#include <algorithm>
#include <cstdlib>

StarBoard::StarBoard(int side, const std::vector<Stars>& stars) : side_(side) {
    int number = 0;
    for (const Stars& pair : stars) {
        pairs_[++number].stars = pair;
    }
}

std::optional<int> StarBoard::pairOn(int box) const {
    for (const auto& [number, pair] : pairs_) {
        if (std::ranges::find(pair.line, box) != pair.line.end()) {
            return number;
        }
    }
    return {};
}

std::optional<int> StarBoard::starOn(int box) const {
    for (const auto& [number, pair] : pairs_) {
        if (pair.stars.first == box || pair.stars.second == box) {
            return number;
        }
    }
    return {};
}

// Rows and columns are compared, not box numbers: with side 5, boxes 5 and 6 are (0, 4) and (1,
// 0), so they do not touch.
bool StarBoard::areNeighbours(int a, int b) const {
    const std::div_t first = std::div(a - 1, side_);
    const std::div_t second = std::div(b - 1, side_);
    return std::abs(first.quot - second.quot) + std::abs(first.rem - second.rem) == 1;
}

// Adding up the lengths is enough, because paint keeps a box from being in two lines or twice in
// one.
bool StarBoard::isClear() const {
    int painted = 0;
    for (const auto& [number, pair] : pairs_) {
        painted += static_cast<int>(pair.line.size());
    }
    return painted == side_ * side_;
}

void StarBoard::beginStroke(int box) {
    const std::optional<int> star = starOn(box);
    const std::optional<int> number = star ? star : pairOn(box);
    if (!number || pairs_.at(*number).locked) {
        return;
    }
    Pair& pair = pairs_.at(*number);
    if (star) {
        pair.line = {box};
    }
    // A star has just restarted its line, so this always holds for it; a box in the middle of a
    // line starts nothing.
    if (pair.line.back() == box) {
        stroke_ = number;
    }
}

void StarBoard::paint(int box) {
    if (!stroke_) {
        return;
    }
    const int number = *stroke_;
    Line& line = pairs_.at(number).line;
    const std::optional<int> star = starOn(box);
    const std::optional<int> crossed = pairOn(box);
    if (!areNeighbours(line.back(), box) || (star && star != number) || (crossed && pairs_.at(*crossed).locked)) {
        return;
    }
    if (crossed == number) {
        line.erase(std::ranges::find(line, box), line.end());
    } else if (crossed) {
        pairs_.at(*crossed).line.clear();
    }
    line.push_back(box);
    // Coming back to the starting star leaves a line of one box, and the stroke goes on.
    if (star && box != line.front()) {
        endStroke();
    }
}

void StarBoard::endStroke() {
    if (stroke_ && line(*stroke_).size() == 1) {
        pairs_.at(*stroke_).line.clear();
    }
    stroke_.reset();
}

// The line must not be empty. Boxes that break the rules are skipped without notice, so a caller
// who needs the exact line has to compare afterwards. The first box is passed to paint too, which
// ignores it as no neighbour of itself. Repeating the call for a locked pair changes nothing.
void StarBoard::drawLocked(const Line& line) {
    endStroke();
    beginStroke(line.at(0));
    for (const int box : line) {
        paint(box);
    }
    endStroke();
    if (const std::optional<int> number = pairOn(line.front())) {
        pairs_.at(*number).locked = true;
    }
}
