#pragma once

#include "scene/CloseUp.h"

class CoffieMill15 final : public Screen<CoffieMill15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill15.csb";
};
