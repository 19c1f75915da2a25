#pragma once

#include "scene/CloseUp.h"

/// The chef's box, with tongs and chopsticks inside.
class Box8 final : public Screen<Box8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Box8.csb";

    void loadLayer() override;

private:
    void build() override;
    void open();
};
