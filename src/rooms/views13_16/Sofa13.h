#pragma once

#include "rooms/mechanisms/CushionSofa.h"

/// The sofa by the television: the bottle opener lies under the third cushion.
class Sofa13 final : public Screen<Sofa13, CushionSofa> {
public:
    static constexpr auto LAYER_NAME = "Sofa13.csb";

    Sofa13() : Screen(4, 3, Items::EveningBottleOpener, "item") {}
};
