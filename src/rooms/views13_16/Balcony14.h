#pragma once

#include "scene/CloseUp.h"

class Balcony14 final : public Screen<Balcony14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Balcony14.csb";
};
