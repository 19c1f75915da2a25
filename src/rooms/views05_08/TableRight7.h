#pragma once

#include "scene/CloseUp.h"

/// The right table of wall 7: the hot pot on its candle stove, and a place for a bowl beside it.
class TableRight7 final : public Screen<TableRight7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight7.csb";

    void loadLayer() override;

private:
    void build() override;
    void openPot();
    void setBowl();
};
