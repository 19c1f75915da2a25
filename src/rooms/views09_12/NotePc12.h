#pragma once

#include "scene/CloseUp.h"

class NotePc12 final : public Screen<NotePc12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NotePc12.csb";
};
