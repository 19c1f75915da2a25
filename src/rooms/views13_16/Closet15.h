#pragma once

#include "scene/CloseUp.h"

class Closet15 final : public Screen<Closet15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Closet15.csb";
};
