#pragma once

#include "scene/CloseUp.h"

/// Three bottles, whose levels open the drawer of the TV board.
class Bottles4 final : public Screen<Bottles4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bottles4.csb";
};
