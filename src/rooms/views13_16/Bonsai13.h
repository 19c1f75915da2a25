#pragma once

#include "rooms/mechanisms/TrimmedBonsai.h"

/// The rice scoop is caught in the overgrown branches.
class Bonsai13 final : public Screen<Bonsai13, TrimmedBonsai> {
public:
    static constexpr auto LAYER_NAME = "Bonsai13.csb";

    Bonsai13() : Screen(Items::EveningScissors, Items::EveningRiceScoop) {}
    void loadLayer() override {
        const bool cut = used(Items::EveningScissors);
        showIf("item", cut && !got(Items::EveningRiceScoop));
        showIf("bonsai", !cut);
    }
};
