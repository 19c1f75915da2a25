#pragma once

#include "items/ItemLayer.h"

/// The tutorial's screwdriver and its two halves. The bit goes onto the handle.
class Driver final : public ItemClass<Driver> {
public:
    static constexpr const char* LAYER_NAME = "Driver.csb";

    bool canMix() const override;
    void mix() override;

private:
    void build() override;
};
