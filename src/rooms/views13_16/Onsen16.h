#pragma once

#include "scene/CloseUp.h"

class Onsen16 final : public Screen<Onsen16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Onsen16.csb";
};
