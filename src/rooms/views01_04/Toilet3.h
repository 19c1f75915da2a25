#pragma once

#include "scene/CloseUp.h"

/// The toilet. One tap raises its lid, and the next looks at what is stuck inside.
class Toilet3 final : public Screen<Toilet3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Toilet3.csb";

    void loadLayer() override;

private:
    void build() override;
};
