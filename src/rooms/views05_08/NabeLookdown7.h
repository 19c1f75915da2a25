#pragma once

#include "rooms/mechanisms/PotLookdown.h"

/// The hot pot seen from above: twelve pieces to drag into its four sections, three to each.
class NabeLookdown7 final : public Screen<NabeLookdown7, PotLookdown> {
public:
    static constexpr auto LAYER_NAME = "NabeLookdown7.csb";

    NabeLookdown7() : Screen(Conditions::HotPotFilled) {}

private:
    void build() override;
    bool keyShown() const override { return !got(Items::DiningKey); }
};
