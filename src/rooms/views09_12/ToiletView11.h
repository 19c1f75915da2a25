#pragma once

#include "scene/CloseUp.h"

class ToiletView11 final : public Screen<ToiletView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletView11.csb";
};
