#pragma once

#include "scene/CloseUp.h"

/// The corner with the black fireplace, the ladder under the fire alarm, the picture above and the tea table.
class FireplaceBlackView10 final : public Screen<FireplaceBlackView10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlackView10.csb";

    void loadLayer() override;

private:
    void build() override;
    /// The teapot that the unlocked tablet brings onto the table.
    void showTeapot();
};
