#pragma once

#include "scene/CloseUp.h"

/// The policeman's sake bottle, still corked.
class SakeView5 final : public Screen<SakeView5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SakeView5.csb";

    void loadLayer() override;

private:
    void build() override;
};
