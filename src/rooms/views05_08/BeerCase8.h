#pragma once

#include "scene/CloseUp.h"

/// A crate of bottles, to be sorted before it can be taken away.
class BeerCase8 final : public Screen<BeerCase8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BeerCase8.csb";

private:
    void build() override;
};
