#pragma once

#include "scene/CloseUp.h"

class RecoderLeverSet9 final : public Screen<RecoderLeverSet9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecoderLeverSet9.csb";
};
