#pragma once

#include "scene/CloseUp.h"

/// The right balcony sofa. Nothing but crumbs under its cushion.
class SofaRight10 final : public Screen<SofaRight10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaRight10.csb";

private:
    void build() override;
};
