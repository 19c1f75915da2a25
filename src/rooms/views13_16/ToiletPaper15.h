#pragma once

#include "scene/CloseUp.h"

class ToiletPaper15 final : public Screen<ToiletPaper15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper15.csb";
};
