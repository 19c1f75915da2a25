#pragma once

#include "scene/CloseUp.h"

/// The right chef over his charcoal, with nothing to grill.
class CounterRight5 final : public Screen<CounterRight5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CounterRight5.csb";

    void loadLayer() override;

private:
    void build() override;
    void grill();
};
