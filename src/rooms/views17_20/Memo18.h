#pragma once

#include "scene/CloseUp.h"

class Memo18 final : public Screen<Memo18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Memo18.csb";
};
