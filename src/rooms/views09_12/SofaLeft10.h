#pragma once

#include "scene/CloseUp.h"

/// The left balcony sofa. The tape holder lies under its cushion.
class SofaLeft10 final : public Screen<SofaLeft10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaLeft10.csb";

private:
    void build() override;
};
