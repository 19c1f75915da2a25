#pragma once

#include "scene/CloseUp.h"

/// The private bath of wall 12. Once the water heater is set, a guest is in the tub, and her shoes lie by it.
class OnsenView12 final : public Screen<OnsenView12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OnsenView12.csb";

    void loadLayer() override;

private:
    void build() override;
};
