#pragma once

#include "scene/CloseUp.h"

/// The low table with the cola. Its first showing after the telephone call brings the ice.
class Table1 final : public Screen<Table1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table1.csb";

    void loadLayer() override;

private:
    void build() override;
    void bringIce();
    /// Leaves behind the curtain, and ends the cut-scene that the telephone began.
    void close();
};
