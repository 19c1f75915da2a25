#pragma once

#include "scene/CloseUp.h"

class ToiletView15 final : public Screen<ToiletView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletView15.csb";
};
