#pragma once

#include "scene/CloseUp.h"

class Cat9_5 final : public Screen<Cat9_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_5.csb";
};
