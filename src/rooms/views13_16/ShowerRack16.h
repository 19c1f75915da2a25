#pragma once

#include "scene/CloseUp.h"

/// The shower's rack, where a collectible lies among the bottles.
class ShowerRack16 final : public Screen<ShowerRack16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShowerRack16.csb";

private:
    void build() override { setBonusGameItem(Items::Bonus10, node("obj")); }
};
