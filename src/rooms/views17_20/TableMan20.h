#pragma once

#include "scene/CloseUp.h"

/// The diner at the left table of wall 20 and his bottles. Once one is open he drinks at each tap, and after three in
/// one visit he goes off to lie down.
class TableMan20 final : public Screen<TableMan20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableMan20.csb";

    void loadLayer() override;

private:
    void build() override;
    void openBottle();
    void drink();

    int drinks_ = 0;
};
