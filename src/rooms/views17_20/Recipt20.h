#pragma once

#include "scene/CloseUp.h"

class Recipt20 final : public Screen<Recipt20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Recipt20.csb";
};
