#pragma once

#include "scene/CloseUp.h"

/// The washbasin of wall 12 as a whole: the counter with its chairs, and a cabinet on either side below.
class WashbasinView12 final : public Screen<WashbasinView12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinView12.csb";

    void loadLayer() override;

private:
    void build() override;
};
