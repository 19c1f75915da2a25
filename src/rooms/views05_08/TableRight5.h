#pragma once

#include "scene/CloseUp.h"

/// The right table of wall 5: a policeman and his sake. Once it is open he drinks at each tap, and after three in
/// one visit he goes down and leaves the turner behind.
class TableRight5 final : public Screen<TableRight5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight5.csb";

    void loadLayer() override;

private:
    void build() override;
    void drink();

    int drinks_ = 0;
};
