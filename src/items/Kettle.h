#pragma once

#include "items/ItemLayer.h"

/// A tap lifts its lid, to show whether it is empty, filled or boiling.
class Kettle final : public ItemClass<Kettle> {
public:
    static constexpr const char* LAYER_NAME = "Kettle.csb";

private:
    void build() override;
    void tap() override;
};
