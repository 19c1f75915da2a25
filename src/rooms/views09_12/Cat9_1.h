#pragma once

#include "scene/CloseUp.h"

/// The first cat's picture, left of the television.
class Cat9_1 final : public Screen<Cat9_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_1.csb";
};
