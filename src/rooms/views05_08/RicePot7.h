#pragma once

#include "scene/CloseUp.h"

/// The rice pot, with the bottle opener buried in its rice.
class RicePot7 final : public Screen<RicePot7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RicePot7.csb";

    void loadLayer() override;

private:
    void build() override;
    void serve();
};
