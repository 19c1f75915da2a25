#pragma once

#include "scene/CloseUp.h"

/// The sushi counter of wall 8: the beer case, the bell, the box and the serving board.
class Counter8 final : public Screen<Counter8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter8.csb";

    void loadLayer() override;

private:
    void build() override;
};
