#pragma once

#include "scene/CloseUp.h"

/// The left chef at his iron plate, a steak sizzling and no turner to hand.
class CounterLeft5 final : public Screen<CounterLeft5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CounterLeft5.csb";

    void loadLayer() override;

private:
    void build() override;
    void turn();
};
