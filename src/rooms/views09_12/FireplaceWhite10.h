#pragma once

#include "scene/CloseUp.h"

/// The white fireplace on the balcony, with the sea beyond, where a boat drifts by. The mill handle lies in the fire.
class FireplaceWhite10 final : public Screen<FireplaceWhite10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite10.csb";

    void loadLayer() override;
    /// Its strips are filed with a capital P, as its layout says.
    void fitStrips() override { adjusumentBarSize("FirePlaceWhite10"); }

private:
    void build() override;
    void douse();
};
