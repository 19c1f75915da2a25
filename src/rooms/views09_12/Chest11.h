#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The chest in the closet: four drawers, each with a crest of the bedside lock inside, and the match box in the
/// third. The guest's clothes lie on the floor beside it, over the remote control.
class Chest11 final : public Screen<Chest11, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Chest11.csb";

    Chest11() : Screen(Sounds::CLOSET_OPEN, 1) {}
    void loadLayer() override;

private:
    void build() override;
    void hangUp();
};
