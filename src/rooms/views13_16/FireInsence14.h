#pragma once

#include "scene/CloseUp.h"

class FireInsence14 final : public Screen<FireInsence14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireInsence14.csb";
};
