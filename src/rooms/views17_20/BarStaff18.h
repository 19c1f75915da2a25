#pragma once

#include "scene/CloseUp.h"

/// The bar keeper behind the counter, waiting for the top of his shaker.
class BarStaff18 final : public Screen<BarStaff18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BarStaff18.csb";

private:
    void build() override;
    void shake();
};
