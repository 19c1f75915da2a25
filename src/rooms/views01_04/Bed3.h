#pragma once

#include "scene/CloseUp.h"

/// The bed between its two tables, with a wooden bag on the cover and a strap under the left pillow.
class Bed3 final : public Screen<Bed3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed3.csb";

    void loadLayer() override { showIf("strap", !got(Items::Binoculars)); }

private:
    void build() override;
};
