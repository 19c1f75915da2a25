#pragma once

#include "scene/CloseUp.h"

/// The washbasin of wall 16 as a whole: the mirror, the two cabinets below, the chairs, and what lies about.
class Washbasin16 final : public Screen<Washbasin16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washbasin16.csb";

    void loadLayer() override;

private:
    void build() override;
};
