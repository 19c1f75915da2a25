#pragma once

#include "scene/CloseUp.h"

/// The rice pot of the right table seen from above, a lighter beside it under the rice's steam.
class TablePot17 final : public Screen<TablePot17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot17.csb";

    void loadLayer() override;

private:
    void build() override;
    void serve();
};
