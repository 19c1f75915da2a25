#pragma once

#include "scene/CloseUp.h"

/// The small table with the wine. After the call the bottle can be opened, and the faucet's handle lies by the
/// poured glass.
class Table11 final : public Screen<Table11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table11.csb";

    void loadLayer() override;

private:
    void build() override;
};
