#pragma once

#include "scene/CloseUp.h"

/// Nine stars, joined as the phone's lock wants them.
class Binoculars2 final : public Screen<Binoculars2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Binoculars2.csb";
};
