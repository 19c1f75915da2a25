#pragma once

#include "scene/CloseUp.h"

/// The closet, whose door slides aside for good once its wooden key has been used.
class Closet3 final : public Screen<Closet3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Closet3.csb";

    void loadLayer() override;

private:
    void build() override;
};
