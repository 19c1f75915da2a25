#pragma once

#include "scene/CloseUp.h"

/// A clay charcoal grill, hot and bare.
class Shichirin5 final : public Screen<Shichirin5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shichirin5.csb";

    void loadLayer() override;

private:
    void build() override;
    void grill();
};
