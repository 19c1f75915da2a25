#pragma once

#include "scene/CloseUp.h"

/// The left of the counter: first the dango, then the bell under a glass, then the waiter's ice.
class CounterLeft6 final : public Screen<CounterLeft6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CounterLeft6.csb";

    void loadLayer() override;

private:
    void build() override;
    void touch();
};
