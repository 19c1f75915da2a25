#pragma once

#include "scene/CloseUp.h"

class Balcony10 final : public Screen<Balcony10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Balcony10.csb";
};
