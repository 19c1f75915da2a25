#pragma once

#include "scene/CloseUp.h"

class WashbasinMirror16 final : public Screen<WashbasinMirror16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinMirror16.csb";
};
