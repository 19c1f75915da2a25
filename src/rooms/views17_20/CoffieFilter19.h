#pragma once

#include "scene/CloseUp.h"

/// The filter on its cup, from the side: the ground coffee goes in, the hot kettle is poured over it, and once the
/// coffee is drunk the phone scans the code at the bottom of the cup.
class CoffieFilter19 final : public Screen<CoffieFilter19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieFilter19.csb";

    void loadLayer() override;

private:
    void build() override;
    void addPowder();
    void pour();
    void scan();
};
