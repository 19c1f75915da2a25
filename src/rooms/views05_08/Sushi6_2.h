#pragma once

#include "scene/CloseUp.h"

/// Sushi plate 2 of the left table, its number on the rim: a picture only.
class Sushi6_2 final : public Screen<Sushi6_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sushi6_2.csb";
};
