#pragma once

#include "scene/RoomLayer.h"

/// The evening chapter's first room: the guest room in the evening.
class View13_16 final : public Screen<View13_16, RoomLayer> {
public:
    static constexpr auto LAYER_NAME = "View13_16.csb";

    View13_16() : Screen({13, 14, 16, 15}) {}
    bool entersSilently() const override { return true; }
    void loadLayer() override;
    void update(float seconds) override;

private:
    void build() override;
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    /// One round of the television's cartoon; it starts the next itself.
    void playCartoon();

    /// The fan's blades: none, the first picture, the second, and again.
    int fanPhase_ = 0;
};
