#pragma once

#include <bitset>
#include <cstddef>

/// The rules of the towel stack. Its places are numbered row by row:
///
///         0   1   2   3
///       4   5   6   7   8
///     9  10  11  12  13  14
class TowelStack {
public:
    static constexpr std::size_t PLACES = 15;
    /// The tea can stands behind this place.
    static constexpr std::size_t CAN_PLACE = 10;

    static TowelStack start();

    bool holds(std::size_t place) const { return towels_.test(place); }
    /// There is a towel, and none rests on it.
    bool canLift(std::size_t place) const { return holds(place) && hasTowelAbove(place); }
    /// Moves a towel to an empty place that the shelf or two other towels carry. False if the rules forbid it.
    bool move(std::size_t from, std::size_t to);
    bool isCanFree() const { return !holds(CAN_PLACE); }

    bool operator==(const TowelStack&) const = default;

private:
    /// True when NO towel rests on the place, so that its own can be lifted: the name asks the question that the
    /// answer true denies.
    bool hasTowelAbove(std::size_t place) const;
    /// The test of the row below: passed when the shelf or two towels carry the place.
    bool hasTowelBottom(std::size_t place) const;

    std::bitset<PLACES> towels_;
};
