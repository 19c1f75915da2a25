#pragma once

#include <array>
#include <compare>
#include <optional>

/// The rules of the tower of Hanoi. Pegs and disks count from 1, and a higher disk number is a wider disk.
class HanoiBoard {
public:
    static constexpr int PEGS = 3;
    static constexpr int DISKS = 5;

    static constexpr HanoiBoard start() { return HanoiBoard({1, 1, 1, 1, 1}); }
    /// The widest disk is home already, which halves the work.
    static constexpr HanoiBoard hint() { return HanoiBoard({1, 1, 1, 1, PEGS}); }

    std::optional<int> getTopObject(int peg) const;
    int count(int peg) const;
    bool canPut(int disk, int peg) const;
    void put(int disk, int peg);
    bool isCorrect() const { return count(PEGS) == DISKS; }

    // The checker mistakes a defaulted comparison for a null constant.
    auto operator<=>(const HanoiBoard&) const = default; // NOLINT(modernize-use-nullptr)

private:
    explicit constexpr HanoiBoard(std::array<int, DISKS> pegs) : pegOfDisk_(pegs) {}

    std::array<int, DISKS> pegOfDisk_;
};
