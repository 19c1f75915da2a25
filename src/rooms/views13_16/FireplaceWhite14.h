#pragma once

#include "scene/CloseUp.h"

/// The white fireplace on the balcony, burning, with the scissors in the hearth and the incense on its ledge.
class FireplaceWhite14 final : public Screen<FireplaceWhite14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite14.csb";

    void loadLayer() override;

private:
    void build() override;
    void extinguish();
};
