#pragma once

#include "scene/CloseUp.h"

/// The chef's rice tub, waiting for rice.
class RicePot8 final : public Screen<RicePot8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RicePot8.csb";

    void loadLayer() override;

private:
    void build() override;
    void fill();
};
