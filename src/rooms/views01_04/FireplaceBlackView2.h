#pragma once

#include "scene/CloseUp.h"

/// The corner with the fireplace, the marquetry picture, the air cleaner and the tea table.
class FireplaceBlackView2 final : public Screen<FireplaceBlackView2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlackView2.csb";

    void loadLayer() override;

private:
    void build() override;
};
