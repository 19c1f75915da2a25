#pragma once

#include "scene/CloseUp.h"

class OnsenView16 final : public Screen<OnsenView16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OnsenView16.csb";
};
