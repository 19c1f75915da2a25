#pragma once

#include "scene/CloseUp.h"

class Recoder9 final : public Screen<Recoder9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Recoder9.csb";
};
