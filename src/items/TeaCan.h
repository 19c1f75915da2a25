#pragma once

#include "items/ItemLayer.h"

/// A tap takes its lid off.
class TeaCan final : public ItemClass<TeaCan> {
public:
    static constexpr const char* LAYER_NAME = "TeaCan.csb";

private:
    void build() override;
    void tap() override;
};
