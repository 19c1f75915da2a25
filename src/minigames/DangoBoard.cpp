/*
 * Keeps each skewer as a list whose back is its top, so that runs are counted from the back and
 * moved as the tail.
 */
#include "minigames/DangoBoard.h"

#include <algorithm>

DangoBoard::DangoBoard(std::vector<Skewer> skewers) : skewers_(std::move(skewers)) {}

int DangoBoard::count(int skewer) const {
    return static_cast<int>(at(skewer).size());
}

int DangoBoard::runLength(int skewer) const {
    const Skewer& dangos = at(skewer);
    // Scans from the top for the first different kind: pink, white, white gives 2. An empty skewer
    // gives 0, as the test never runs.
    const auto other = std::find_if(dangos.rbegin(), dangos.rend(), [&](auto& kind) { return kind != dangos.back(); });
    return static_cast<int>(other - dangos.rbegin());
}

bool DangoBoard::canPut(int from, int to) const {
    return count(to) == 0 || (count(to) < SKEWER_CAPACITY && at(to).back() == at(from).back());
}

bool DangoBoard::fits(int from, int to) const {
    return from != to && count(to) + runLength(from) <= SKEWER_CAPACITY;
}

void DangoBoard::moveRun(int from, int to) {
    Skewer& source = skewers_.at(static_cast<std::size_t>(from));
    Skewer& target = skewers_.at(static_cast<std::size_t>(to));
    // The two skewers must differ, since the insertion reads from the source while the target
    // grows.
    const auto run = source.end() - runLength(from);
    target.insert(target.end(), run, source.end());
    source.erase(run, source.end());
}

bool DangoBoard::isCorrect() const {
    for (int skewer = 0; skewer < skewerCount(); ++skewer) {
        if (count(skewer) > 0 && (count(skewer) < 3 || runLength(skewer) < count(skewer))) {
            return false;
        }
    }
    return true;
}
