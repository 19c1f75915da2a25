#pragma once

#include "scene/CloseUp.h"

/// The grill counter on wall 5: two chefs at their fires, a suitcase at the end and a charcoal grill.
class Counter5 final : public Screen<Counter5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter5.csb";

    void loadLayer() override;

private:
    void build() override;
};
