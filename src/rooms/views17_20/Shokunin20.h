#pragma once

#include "scene/CloseUp.h"

class Shokunin20 final : public Screen<Shokunin20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shokunin20.csb";
};
