/*
 * A plain close-up that adds only the name of its layer.
 */
#pragma once

#include "scene/CloseUp.h"

/// The blue fan.
class Sensu1_2 final : public Screen<Sensu1_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sensu1_2.csb";
};
