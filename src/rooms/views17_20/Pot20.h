#pragma once

#include "scene/CloseUp.h"

/// The craftsman's pot, which steams once the rice is in.
class Pot20 final : public Screen<Pot20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pot20.csb";

    void loadLayer() override;

private:
    void build() override;
    void fill();
};
