#pragma once

#include "scene/CloseUp.h"

class Shower16 final : public Screen<Shower16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shower16.csb";
};
