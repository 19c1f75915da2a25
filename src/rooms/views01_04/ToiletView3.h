#pragma once

#include "scene/CloseUp.h"

/// The toilet between its paper holder and the stand of spare rolls.
class ToiletView3 final : public Screen<ToiletView3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletView3.csb";

    void loadLayer() override;

private:
    void build() override;
};
