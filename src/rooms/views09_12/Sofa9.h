#pragma once

#include "rooms/mechanisms/CushionSofa.h"

/// The sofa by the television: the disc's second half lies under the fourth cushion.
class Sofa9 final : public Screen<Sofa9, CushionSofa> {
public:
    static constexpr auto LAYER_NAME = "Sofa9.csb";

    Sofa9() : Screen(4, 4, Items::DiscHalf2, "item") {}
};
