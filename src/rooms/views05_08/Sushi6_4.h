#pragma once

#include "scene/CloseUp.h"

/// Sushi plate 4 of the left table, its number on the rim: a picture only.
class Sushi6_4 final : public Screen<Sushi6_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sushi6_4.csb";
};
