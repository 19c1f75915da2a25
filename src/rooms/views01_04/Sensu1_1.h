#pragma once

#include "scene/CloseUp.h"

/// The red fan, with the bonsai and the tissues below it.
class Sensu1_1 final : public Screen<Sensu1_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sensu1_1.csb";

    void loadLayer() override {
        showIf("bonsai", !used(Items::Scissors));
        showIf("obj", !done(Conditions::TissuesPulled));
    }
};
