#pragma once

#include "scene/CloseUp.h"

/// Four cups, one of them broken. Hot tea brings out a digit on each.
class Yunomi2 final : public Screen<Yunomi2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Yunomi2.csb";

    void loadLayer() override;

private:
    void build() override;
    void glue();
    void fitShards();
    void serveTea();
    void pour(int cup);
};
