#pragma once

#include "scene/CloseUp.h"

/// The clock's face. Set to the right time, its front falls open on the shuriken.
class Clock13 final : public Screen<Clock13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Clock13.csb";

    void loadLayer() override;

private:
    void build() override;
};
