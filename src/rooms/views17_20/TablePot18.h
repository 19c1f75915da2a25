#pragma once

#include "scene/CloseUp.h"

/// The pot on the right table: its cover slides off a collectible, closed again at every opening.
class TablePot18 final : public Screen<TablePot18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot18.csb";

private:
    void build() override;
    void uncover();
};
