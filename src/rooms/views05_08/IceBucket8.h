#pragma once

#include "scene/CloseUp.h"

/// The ice bucket: something lies under the ice, out of reach of the fingers.
class IceBucket8 final : public Screen<IceBucket8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IceBucket8.csb";

    void loadLayer() override;

private:
    void build() override;
    void lift();
};
