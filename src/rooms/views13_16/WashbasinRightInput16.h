#pragma once

#include "scene/CloseUp.h"

class WashbasinRightInput16 final : public Screen<WashbasinRightInput16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRightInput16.csb";
};
