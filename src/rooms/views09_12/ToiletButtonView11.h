#pragma once

#include "scene/CloseUp.h"

class ToiletButtonView11 final : public Screen<ToiletButtonView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButtonView11.csb";
};
