#pragma once

#include "scene/CloseUp.h"

/// The white fireplace on the balcony, with the sea beyond, where a boat drifts by. The mill handle lies in the fire.
class FireplaceWhite10 final : public Screen<FireplaceWhite10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite10.csb";

    void loadLayer() override;

private:
    void build() override;
    void douse();
};
