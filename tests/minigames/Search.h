#pragma once

#include <optional>
#include <set>
#include <vector>

/// The fewest moves that solve a board, where `successors` gives the boards one move away; none if nothing does.
template <class Board, class Successors>
std::optional<int> fewestMoves(const Board& start, Successors successors) {
    std::set<Board> seen{start};
    std::vector<Board> frontier{start};
    for (int moves = 0; !frontier.empty(); ++moves) {
        std::vector<Board> further;
        for (const Board& board : frontier) {
            if (board.isCorrect()) {
                return moves;
            }
            for (const Board& next : successors(board)) {
                if (seen.insert(next).second) {
                    further.push_back(next);
                }
            }
        }
        frontier = std::move(further);
    }
    return {};
}
