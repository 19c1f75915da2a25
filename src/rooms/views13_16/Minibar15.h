#pragma once

#include "scene/CloseUp.h"

class Minibar15 final : public Screen<Minibar15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Minibar15.csb";
};
