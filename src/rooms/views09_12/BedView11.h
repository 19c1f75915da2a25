#pragma once

#include "scene/CloseUp.h"

/// The bed between its two bedside tables. The woman rests on it until the water is hot.
class BedView11 final : public Screen<BedView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedView11.csb";

    void loadLayer() override;

private:
    void build() override;
};
