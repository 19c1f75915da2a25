#pragma once

#include "scene/CloseUp.h"

/// The black fireplace in the evening, and the small table beside it with a bag of coffee beans.
class FireplaceView14 final : public Screen<FireplaceView14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceView14.csb";

    void loadLayer() override;

private:
    void build() override;
};
