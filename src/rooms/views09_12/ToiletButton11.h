#pragma once

#include "scene/CloseUp.h"

class ToiletButton11 final : public Screen<ToiletButton11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButton11.csb";
};
