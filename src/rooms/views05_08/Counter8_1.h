#pragma once

#include "scene/CloseUp.h"

/// Where the beer case stood: a straw is left on the counter.
class Counter8_1 final : public Screen<Counter8_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter8_1.csb";

    void loadLayer() override;

private:
    void build() override;
};
