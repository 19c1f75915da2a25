/*
 * Declares the room whose walls are wired one by one in build and redrawn from the game's progress
 * in loadLayer.
 */
#pragma once

#include "scene/RoomLayer.h"

/// The first stage: the guest room at night.
class View1_4 final : public Screen<View1_4, RoomLayer> {
public:
    static constexpr auto LAYER_NAME = "View1_4.csb";

    // The order is that of the setup methods: front opens close-ups numbered 1, right 2, back 4
    // and left 3.
    View1_4() : Screen({1, 2, 4, 3}) {}
    bool entersSilently() const override { return true; }
    void loadLayer() override;

private:
    void build() override;
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
};
