#pragma once

#include "scene/RoomLayer.h"

/// The evening chapter's second room: the dining room in the evening, reached through the guest room's door and left
/// by the door of wall 19. It keeps no state: every picture follows the conditions and items.
class View17_20 final : public Screen<View17_20, RoomLayer> {
public:
    static constexpr auto LAYER_NAME = "View17_20.csb";

    View17_20() : Screen({17, 18, 20, 19}) {}
    bool entersSilently() const override { return true; }
    void loadLayer() override;

private:
    void build() override;
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
};
