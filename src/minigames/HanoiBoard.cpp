/*
 * Answers questions about the pegs from one array that holds each disk's peg, narrowest disk
 * first.
 */
#include "minigames/HanoiBoard.h"

#include <algorithm>

std::optional<int> HanoiBoard::getTopObject(int peg) const {
    // The first match is the top: with {1, 1, 1, 1, 3}, peg 3 gives disk 5.
    const auto narrowest = std::ranges::find(pegOfDisk_, peg);
    if (narrowest == pegOfDisk_.end()) {
        return {};
    }
    return static_cast<int>(narrowest - pegOfDisk_.begin()) + 1;
}

int HanoiBoard::count(int peg) const {
    return static_cast<int>(std::ranges::count(pegOfDisk_, peg));
}

bool HanoiBoard::canPut(int disk, int peg) const {
    const std::optional<int> top = getTopObject(peg);
    return !top || *top > disk;
}

void HanoiBoard::put(int disk, int peg) {
    pegOfDisk_.at(static_cast<std::size_t>(disk - 1)) = peg;
}
