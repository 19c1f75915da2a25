#pragma once

#include "scene/CloseUp.h"

/// The desk bell that calls the chef.
class Bell8 final : public Screen<Bell8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bell8.csb";

    void loadLayer() override;

private:
    void build() override;
    void ring();
};
