/*
 * Keeps the stack as one bit per place and answers what may be lifted or laid down. Both questions
 * rest on carriersOf, which gives the two places that carry a given one; move asks them before it
 * changes a bit.
 */
#include "rooms/views01_04/TowelStack.h"

namespace {

constexpr std::size_t MIDDLE_ROW = 4;
constexpr std::size_t BOTTOM_ROW = 9;

using Places = std::bitset<TowelStack::PLACES>;

/// The two places under this one; none in the bottom row.
Places carriersOf(std::size_t place) {
    if (place >= BOTTOM_ROW) {
        return {};
    }
    // The shift is the length of the place's own row: place 2 is carried by 2 + 4 = 6 and 7, place
    // 4 by 4 + 5 = 9 and 10.
    const std::size_t rowLength = place < MIDDLE_ROW ? MIDDLE_ROW : BOTTOM_ROW - MIDDLE_ROW;
    return Places{0b11} << (place + rowLength);
}

} // namespace

TowelStack TowelStack::start() {
    TowelStack stack;
    // Each towel here has its carriers: 0 lies on 4 and 5, 1 on 5 and 6. Place 10 lies under 4 and
    // 5, so these must go before it can be lifted.
    for (const std::size_t place : {0, 1, 4, 5, 6, 9, 10, 11, 12, 13}) {
        stack.towels_.set(place);
    }
    return stack;
}

bool TowelStack::hasTowelAbove(std::size_t place) const {
    // Carriers have higher numbers than what they carry, so the places before this one are enough
    // to search.
    for (std::size_t above = 0; above < place; ++above) {
        if (holds(above) && carriersOf(above).test(place)) {
            return false;
        }
    }
    return true;
}

bool TowelStack::hasTowelBottom(std::size_t place) const {
    // The bottom row has no carriers, so nothing can be missing and the test passes.
    return (carriersOf(place) & ~towels_).none();
}

bool TowelStack::move(std::size_t from, std::size_t to) {
    // The support is tested without the moved towel, which cannot carry itself: with 6 and 7 held,
    // 6 may not go to 2. A refused move leaves towels_ as it was.
    TowelStack others = *this;
    others.towels_.reset(from);
    if (!canLift(from) || holds(to) || !others.hasTowelBottom(to)) {
        return false;
    }
    towels_ = others.towels_.set(to);
    return true;
}
