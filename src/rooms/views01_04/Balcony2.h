#pragma once

#include "scene/CloseUp.h"

/// The balcony under the stars, with its fire pit.
class Balcony2 final : public Screen<Balcony2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Balcony2.csb";

    void loadLayer() override;

private:
    void build() override;
};
