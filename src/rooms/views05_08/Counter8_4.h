#pragma once

#include "scene/CloseUp.h"

/// The serving board, where the chef lays out the nigiri once he has a sharp knife.
class Counter8_4 final : public Screen<Counter8_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter8_4.csb";

    void loadLayer() override;

private:
    void build() override;
    void slice();
};
