#pragma once

#include "scene/CloseUp.h"

/// The corridor in the evening: the door to the dining room, the toilet, the switches, the closet, and the hatch in
/// the ceiling, from which the ninja falls when the shuriken hits it.
class Corridor15 final : public Screen<Corridor15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Corridor15.csb";

    void loadLayer() override;

private:
    void build() override;
};
