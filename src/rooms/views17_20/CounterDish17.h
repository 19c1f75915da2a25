#pragma once

#include "scene/CloseUp.h"

/// The steak's plate on the counter. Under the steak the plate bears three letters.
class CounterDish17 final : public Screen<CounterDish17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CounterDish17.csb";

    void loadLayer() override;
};
