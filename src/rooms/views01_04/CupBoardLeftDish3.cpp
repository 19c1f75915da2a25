/*
 * Cycles through the dish pictures with a counter kept in the layer.
 */
#include "rooms/views01_04/CupBoardLeftDish3.h"

namespace {
constexpr int DISH_COUNT = 5;
}

void CupBoardLeftDish3::build() {
    onTap("touch", [this] { layOutNext(); });
}

void CupBoardLeftDish3::layOutNext() {
    playEffect(Sounds::DISH);
    // Runs from 0 to 5: after 5, (5 + 1) % 6 gives 0, which hides every dish.
    laidOut_ = (laidOut_ + 1) % (DISH_COUNT + 1);
    for (int number = 1; number <= DISH_COUNT; ++number) {
        showIf(numbered("obj_", number), number <= laidOut_);
    }
}
