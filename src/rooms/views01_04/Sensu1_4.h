/*
 * Has no touches or progress of its own, just a layer.
 */
#pragma once

#include "scene/CloseUp.h"

/// The green fan.
class Sensu1_4 final : public Screen<Sensu1_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sensu1_4.csb";
};
