#pragma once

#include "scene/CloseUp.h"

/// The little table with the ice bucket. Once the bedside tablet has been unlocked, a paper and the corkscrew appear
/// on it, seen once as a cut-in.
class Table13 final : public Screen<Table13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table13.csb";

    void loadLayer() override;

private:
    void build() override;
    void reveal();
};
