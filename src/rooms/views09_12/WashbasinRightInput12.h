#pragma once

#include "scene/CloseUp.h"

class WashbasinRightInput12 final : public Screen<WashbasinRightInput12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRightInput12.csb";
};
