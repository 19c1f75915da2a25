#pragma once

#include "items/ItemLayer.h"

/// A tap flips it open and lights it.
class Lighter final : public ItemClass<Lighter> {
public:
    static constexpr const char* LAYER_NAME = "Lighter.csb";

private:
    void build() override;
    void tap() override;
};
