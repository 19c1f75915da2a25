#pragma once

#include "scene/CloseUp.h"

/// The left table of wall 8: an omelette rice and an ice bucket, and later a guest with his bag.
class TableLeft8 final : public Screen<TableLeft8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft8.csb";

    void loadLayer() override;

private:
    void build() override;
};
