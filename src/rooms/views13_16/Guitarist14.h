#pragma once

#include "scene/CloseUp.h"

class Guitarist14 final : public Screen<Guitarist14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Guitarist14.csb";
};
