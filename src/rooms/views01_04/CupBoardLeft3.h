#pragma once

#include "rooms/mechanisms/Container.h"

/// The locked cupboard, with the glass and the dishes.
class CupBoardLeft3 final : public Screen<CupBoardLeft3, Container> {
public:
    static constexpr auto LAYER_NAME = "CupBoardLeft3.csb";

    CupBoardLeft3();
    void loadLayer() override;

private:
    void build() override;
    void open() override;
};
