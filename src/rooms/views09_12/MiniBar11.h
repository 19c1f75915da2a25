#pragma once

#include "scene/CloseUp.h"

/// The mini-bar corner in the morning: its two doors, the tablet stand, the record shelf and the mill on top, the
/// painting and the books above.
class MiniBar11 final : public Screen<MiniBar11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBar11.csb";

    void loadLayer() override;

private:
    void build() override;
};
