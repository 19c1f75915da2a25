#pragma once

#include "scene/CloseUp.h"

class RabbitView14 final : public Screen<RabbitView14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RabbitView14.csb";
};
