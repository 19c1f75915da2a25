#pragma once

#include "rooms/mechanisms/Rubbing.h"

/// The diner's receipt, rubbed with the inked pen. Strokes on it are drawing, so none opens the memo pad.
class Recipt20 final : public Screen<Recipt20, Rubbing> {
public:
    static constexpr auto LAYER_NAME = "Recipt20.csb";

    /// The pen's picture hangs from its nib, which lies under the finger.
    Recipt20() : Screen(Items::EveningInkedPen, {20, 185}, SwipeHold::Edge::Held) {}

private:
    void finish() override;
};
