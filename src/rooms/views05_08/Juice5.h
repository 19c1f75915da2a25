#pragma once

#include "scene/CloseUp.h"

/// The emptied glass, held up: something is printed under its foot.
class Juice5 final : public Screen<Juice5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Juice5.csb";

private:
    void build() override;
};
