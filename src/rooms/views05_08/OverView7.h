#pragma once

#include "scene/CloseUp.h"

/// Wall 7 from near: the sign, the attache case on the chest of drawers, and the door out with the waiter.
class OverView7 final : public Screen<OverView7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OverView7.csb";

    void loadLayer() override;

private:
    void build() override;
};
