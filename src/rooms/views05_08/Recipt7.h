#pragma once

#include "rooms/mechanisms/Rubbing.h"

/// The bill, signed by rubbing the inked pen over its box.
class Recipt7 final : public Screen<Recipt7, Rubbing> {
public:
    static constexpr auto LAYER_NAME = "Recipt7.csb";

    /// The pen's nib lies under the finger.
    Recipt7() : Screen(Items::InkedPen, {20, -15}, SwipeHold::Edge::Open) {}

private:
    void finish() override;
};
