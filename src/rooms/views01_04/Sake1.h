#pragma once

#include "scene/CloseUp.h"

/// The flask and its cup, with the tissue box and the player behind them. The sponge that has been left by the last
/// fan can be reached from here too.
class Sake1 final : public Screen<Sake1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sake1.csb";

    void loadLayer() override {
        showIf("record", used(Items::Disc));
        showIf("tissue", !done(Conditions::TissuesPulled));
    }

private:
    void build() override { offers(Items::Sponge, "sponge"); }
};
