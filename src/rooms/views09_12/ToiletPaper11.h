#pragma once

#include "scene/CloseUp.h"

class ToiletPaper11 final : public Screen<ToiletPaper11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaper11.csb";
};
