#pragma once

#include "scene/CloseUp.h"

/// The shower beside the tub, with its shelf of bottles.
class Shower4 final : public Screen<Shower4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shower4.csb";

    void loadLayer() override;

private:
    void build() override;
};
