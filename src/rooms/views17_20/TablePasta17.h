#pragma once

#include "scene/CloseUp.h"

/// A plate of pasta in a dark sauce: eaten with the fork, and what is left inks the pen.
class TablePasta17 final : public Screen<TablePasta17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePasta17.csb";

    void loadLayer() override;

private:
    void build() override;
    void eat();
    void ink();
};
