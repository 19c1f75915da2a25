#pragma once

#include "scene/CloseUp.h"

/// The bell on the counter, where the chef comes once it has been rung.
class Counter8_2 final : public Screen<Counter8_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter8_2.csb";

    void loadLayer() override;

private:
    void build() override;
};
