#pragma once

#include "scene/CloseUp.h"

/// The open-air bath. Until the buckets are cleared away, they keep the player from the tub.
class OnsenView4 final : public Screen<OnsenView4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OnsenView4.csb";

    void loadLayer() override;

private:
    void build() override;
};
