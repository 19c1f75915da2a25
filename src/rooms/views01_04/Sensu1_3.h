/*
 * Supplies just a layer name and leaves the rest to CloseUp.
 */
#pragma once

#include "scene/CloseUp.h"

/// The gold fan.
class Sensu1_3 final : public Screen<Sensu1_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sensu1_3.csb";
};
