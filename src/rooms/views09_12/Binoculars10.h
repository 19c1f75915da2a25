#pragma once

#include "scene/CloseUp.h"

class Binoculars10 final : public Screen<Binoculars10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Binoculars10.csb";
};
