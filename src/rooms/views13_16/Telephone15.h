#pragma once

#include "scene/CloseUp.h"

class Telephone15 final : public Screen<Telephone15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Telephone15.csb";
};
