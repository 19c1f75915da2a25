#pragma once

#include "scene/CloseUp.h"

/// The left table of wall 5, once its guest has gone: ten things stand on it, and a match stick lies there.
class TableLeft5 final : public Screen<TableLeft5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft5.csb";

    void loadLayer() override;

private:
    void build() override;
};
