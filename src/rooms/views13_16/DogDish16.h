#pragma once

#include "scene/CloseUp.h"

class DogDish16 final : public Screen<DogDish16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DogDish16.csb";
};
