#pragma once

#include "rooms/views13_16/CartoonScreen.h"
#include "rooms/views13_16/TvBoard13.h"

/// The wine bottles on the board, beside the television.
class WineBottles13 final : public Screen<WineBottles13, CartoonScreen> {
public:
    static constexpr auto LAYER_NAME = "WineBottles13.csb";

    void loadLayer() override {
        CartoonScreen::loadLayer();
        TvBoard13::showBoardTop(front());
    }
};
