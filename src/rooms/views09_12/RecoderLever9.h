#pragma once

#include "scene/CloseUp.h"

class RecoderLever9 final : public Screen<RecoderLever9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RecoderLever9.csb";
};
