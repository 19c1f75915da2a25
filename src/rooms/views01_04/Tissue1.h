#pragma once

#include "scene/CloseUp.h"

/// Batteries lie under the last of five tissues. The pulls of an earlier visit are forgotten.
class Tissue1 final : public Screen<Tissue1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Tissue1.csb";

    void loadLayer() override;

private:
    void build() override;
    void pull();

    int pulled_ = 0;
};
