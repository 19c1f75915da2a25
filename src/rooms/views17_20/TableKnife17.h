#pragma once

#include "scene/CloseUp.h"

/// The served steak at its place on the counter, waiting for a knife.
class TableKnife17 final : public Screen<TableKnife17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableKnife17.csb";

    void loadLayer() override;

private:
    void build() override;
    void eat();
};
