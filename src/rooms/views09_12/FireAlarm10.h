#pragma once

#include "scene/CloseUp.h"

class FireAlarm10 final : public Screen<FireAlarm10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireAlarm10.csb";
};
