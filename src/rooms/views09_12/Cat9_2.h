/*
 * A cat's picture that adds only its layout to the close-up.
 */
#pragma once

#include "scene/CloseUp.h"

class Cat9_2 final : public Screen<Cat9_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_2.csb";
};
