#pragma once

#include "scene/CloseUp.h"

/// Each tap lays out one more dish. Their fish swim the way of the water heater's buttons.
class CupBoardLeftDish3 final : public Screen<CupBoardLeftDish3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CupBoardLeftDish3.csb";

private:
    void build() override;
    void layOutNext();

    int laidOut_ = 0;
};
