#pragma once

#include "scene/RoomLayer.h"

/// The third stage: the guest room in the morning.
class View9_12 final : public Screen<View9_12, RoomLayer> {
public:
    static constexpr auto LAYER_NAME = "View9_12.csb";

    View9_12() : Screen({9, 10, 12, 11}) {}
    bool entersSilently() const override { return true; }
    void loadLayer() override;
    void update(float seconds) override;

private:
    void build() override;
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    void afterTheCall();

    /// The fan's blades: none, the first picture, the second, and again.
    int fanPhase_ = 0;
};
