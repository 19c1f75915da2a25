#pragma once

#include "scene/CloseUp.h"

class ToiletPaperHolder15 final : public Screen<ToiletPaperHolder15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletPaperHolder15.csb";
};
