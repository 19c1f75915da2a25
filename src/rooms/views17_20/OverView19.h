#pragma once

#include "scene/CloseUp.h"

/// Wall 19 from near: the chest of drawers, the man with his attache case, and the door back to the guest room.
class OverView19 final : public Screen<OverView19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OverView19.csb";

private:
    void build() override;
};
