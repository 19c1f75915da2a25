#pragma once

#include "scene/CloseUp.h"

/// The capped beer bottle, for the opener. It closes for good once opened.
class BeerBottle6 final : public Screen<BeerBottle6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BeerBottle6.csb";

private:
    void build() override;
    void open();
};
