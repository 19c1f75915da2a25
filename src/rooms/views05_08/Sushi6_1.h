#pragma once

#include "scene/CloseUp.h"

/// Sushi plate 1 of the left table, its number on the rim: a picture only.
class Sushi6_1 final : public Screen<Sushi6_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sushi6_1.csb";
};
