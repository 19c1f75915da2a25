#pragma once

#include "scene/CloseUp.h"

/// The chef's box on the counter.
class Counter8_3 final : public Screen<Counter8_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter8_3.csb";

private:
    void build() override;
};
