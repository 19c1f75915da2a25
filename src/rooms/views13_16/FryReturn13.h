#pragma once

#include "rooms/views13_16/CartoonScreen.h"
#include "rooms/views13_16/TvBoard13.h"

/// The fry-return standing in its crock on the board, before the television.
class FryReturn13 final : public Screen<FryReturn13, CartoonScreen> {
public:
    static constexpr auto LAYER_NAME = "FryReturn13.csb";

    void loadLayer() override {
        CartoonScreen::loadLayer();
        TvBoard13::showBoardTop(front());
    }

private:
    void build() override { offers(Items::EveningSpatula, "item"); }
};
