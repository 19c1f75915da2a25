#pragma once

#include "scene/CloseUp.h"

class ToiletHolder11 final : public Screen<ToiletHolder11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletHolder11.csb";
};
