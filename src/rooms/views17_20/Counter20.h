#pragma once

#include "scene/CloseUp.h"

/// The counter of wall 20: the craftsman at work, and once he has his rice, a woman with her bag.
class Counter20 final : public Screen<Counter20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter20.csb";

    void loadLayer() override;

private:
    void build() override;
};
