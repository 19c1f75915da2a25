#pragma once

#include "scene/CloseUp.h"

/// The corridor in the morning: the closet, the toilet, the switches and the exit door.
class Corridor11 final : public Screen<Corridor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Corridor11.csb";

    void loadLayer() override;

private:
    void build() override;
};
