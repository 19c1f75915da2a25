#pragma once

#include "scene/CloseUp.h"

/// The way out: the door with its card lock, the mat before it and the plan of the floor.
class Door11 final : public Screen<Door11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door11.csb";

    void loadLayer() override;

private:
    void build() override;
};
