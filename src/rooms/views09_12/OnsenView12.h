#pragma once

#include "scene/CloseUp.h"

class OnsenView12 final : public Screen<OnsenView12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OnsenView12.csb";
};
