#pragma once

#include "scene/CloseUp.h"

class Cat9_4 final : public Screen<Cat9_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_4.csb";
};
