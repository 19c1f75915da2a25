/*
 * Adds a plain bay with no item or gate of its own, and draws tissue and disc from progress made
 * elsewhere.
 */
#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay with the writing things.
class Drawer1_4 final : public Screen<Drawer1_4, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer1_4.csb";

    void loadLayer() override {
        showIf("tissue", !done(Conditions::TissuesPulled));
        showIf("disc", used(Items::Disc));
    }

private:
    void build() override { addBay({}); }
};
