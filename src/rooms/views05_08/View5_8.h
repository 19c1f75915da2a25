#pragma once

#include "scene/RoomLayer.h"

/// The second stage: the dining room in the morning.
class View5_8 final : public Screen<View5_8, RoomLayer> {
public:
    static constexpr auto LAYER_NAME = "View5_8.csb";

    View5_8() : Screen({5, 6, 8, 7}) {}
    bool entersSilently() const override { return true; }
    void build() override;
    void loadLayer() override;

private:
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
};
