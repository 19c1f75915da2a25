#pragma once

#include "scene/CloseUp.h"

/// The hatch in the corridor's ceiling, where someone hides. A shuriken thrown at it brings him down.
class Ceiling15 final : public Screen<Ceiling15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Ceiling15.csb";

private:
    void build() override;
    void throwShuriken();
};
