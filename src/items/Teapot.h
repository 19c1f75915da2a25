#pragma once

#include "items/ItemLayer.h"

/// With its lid off it takes the tea leaves, and then the hot water.
class Teapot final : public ItemClass<Teapot> {
public:
    static constexpr const char* LAYER_NAME = "Teapot.csb";

    bool canMix() const override;
    void mix() override;

private:
    void build() override;
    void tap() override;
};
