#pragma once

#include "scene/CloseUp.h"

/// The closet's floor from near by: the guest's clothes, and the remote control under them.
class ChestFloor11 final : public Screen<ChestFloor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestFloor11.csb";

    void loadLayer() override;

private:
    void build() override;
    void hangUp();
};
