#pragma once

#include "scene/CloseUp.h"

/// The basin seen at the height of its two chairs. The bowl stands behind the first one.
class WashbasinChair16 final : public Screen<WashbasinChair16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinChair16.csb";

    void loadLayer() override;

private:
    void build() override;
    void moveAside(int chair);
};
