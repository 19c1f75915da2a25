#pragma once

#include "scene/CloseUp.h"

/// The washbasin, with the mirror above it and two cabinets and two stools below.
class Washbasin4 final : public Screen<Washbasin4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washbasin4.csb";

    void loadLayer() override;

private:
    void build() override;
};
