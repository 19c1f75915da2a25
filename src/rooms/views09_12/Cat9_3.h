#pragma once

#include "scene/CloseUp.h"

class Cat9_3 final : public Screen<Cat9_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_3.csb";
};
