#pragma once

#include "scene/CloseUp.h"

class Bag20 final : public Screen<Bag20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bag20.csb";
};
