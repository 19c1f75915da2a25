#pragma once

#include "scene/CloseUp.h"

/// A screwdriver is caught in the branches.
class Bonsai1 final : public Screen<Bonsai1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bonsai1.csb";

    void loadLayer() override;

private:
    void build() override;
    void cut();
};
