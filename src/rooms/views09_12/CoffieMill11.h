#pragma once

#include "scene/CloseUp.h"

class CoffieMill11 final : public Screen<CoffieMill11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill11.csb";
};
