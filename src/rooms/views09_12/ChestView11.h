#pragma once

#include "scene/CloseUp.h"

/// The open closet, with the chest inside and the clothes on its floor.
class ChestView11 final : public Screen<ChestView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestView11.csb";

    void loadLayer() override;

private:
    void build() override;
};
