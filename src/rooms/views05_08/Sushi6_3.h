#pragma once

#include "scene/CloseUp.h"

/// Sushi plate 3 of the left table, its number on the rim: a picture only.
class Sushi6_3 final : public Screen<Sushi6_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sushi6_3.csb";
};
