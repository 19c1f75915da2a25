#pragma once

#include "scene/CloseUp.h"

/// The fire alarm over the burning fireplace. A lit match sets off the sprinkler.
class FireAlarm10 final : public Screen<FireAlarm10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireAlarm10.csb";

private:
    void build() override;
    void light();
};
