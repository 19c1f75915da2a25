#pragma once

#include "scene/CloseUp.h"

/// The private bath of wall 16 and the shower beside it. A diver waits in the water until he has his gas.
class OnsenView16 final : public Screen<OnsenView16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OnsenView16.csb";

    void loadLayer() override;

private:
    void build() override;
};
