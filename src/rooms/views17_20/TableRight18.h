#pragma once

#include "scene/CloseUp.h"

/// The right table of wall 18, free once the pug has gone to his bone, with a covered pot on it.
class TableRight18 final : public Screen<TableRight18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight18.csb";

private:
    void build() override;
};
