#pragma once

#include "scene/CloseUp.h"

/// An omelette rice waiting for its ketchup.
class OmeletteRice8 final : public Screen<OmeletteRice8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OmeletteRice8.csb";

    void loadLayer() override;

private:
    void build() override;
    void squeeze();
};
