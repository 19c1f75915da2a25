#pragma once

#include "scene/CloseUp.h"

/// The sushi counter of wall 6: the cutting board and the bell on the left, the beer on the right.
class Counter6 final : public Screen<Counter6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter6.csb";

    void loadLayer() override;

private:
    void build() override;
};
