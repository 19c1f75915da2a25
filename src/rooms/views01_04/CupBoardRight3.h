#pragma once

#include "rooms/mechanisms/Container.h"

/// The cupboard under the kettle, with the water.
class CupBoardRight3 final : public Screen<CupBoardRight3, Container> {
public:
    static constexpr auto LAYER_NAME = "CupBoardRight3.csb";

    CupBoardRight3() : Screen(Items::Water, std::nullopt, Sounds::DOOR_CLOSE_LIGHT) {}
    void loadLayer() override;
};
