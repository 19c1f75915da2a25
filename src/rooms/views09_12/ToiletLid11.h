#pragma once

#include "scene/CloseUp.h"

class ToiletLid11 final : public Screen<ToiletLid11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletLid11.csb";
};
