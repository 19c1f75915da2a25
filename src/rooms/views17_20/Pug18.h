#pragma once

#include "scene/CloseUp.h"

class Pug18 final : public Screen<Pug18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pug18.csb";
};
