#pragma once

#include "scene/CloseUp.h"

/// Each pillow can be moved twice, and the binoculars lie under the left one. The bed is made again at every visit.
class BedCushion3 final : public Screen<BedCushion3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedCushion3.csb";

    void loadLayer() override;

private:
    void build() override;
};
