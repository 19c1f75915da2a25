#pragma once

#include "scene/CloseUp.h"

/// The ice bucket on the little table. The lever lies at its bottom, under the ice, which the tongs take away.
class IceBucket13 final : public Screen<IceBucket13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IceBucket13.csb";

    void loadLayer() override;

private:
    void build() override;
    void takeIce();
};
