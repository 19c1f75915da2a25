#pragma once

#include "scene/CloseUp.h"

class Waffle9 final : public Screen<Waffle9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Waffle9.csb";
};
