#pragma once

#include "scene/CloseUp.h"

/// The side table, where the lever from the air conditioner lands.
class Table3 final : public Screen<Table3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table3.csb";

private:
    void build() override {
        offers(Items::Lever, "item");
        showIf("item", used(Items::Remote) && !got(Items::Lever));
    }
};
