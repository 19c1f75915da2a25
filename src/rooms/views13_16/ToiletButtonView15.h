#pragma once

#include "scene/CloseUp.h"

class ToiletButtonView15 final : public Screen<ToiletButtonView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButtonView15.csb";
};
