#pragma once

#include "scene/CloseUp.h"

/// The bar counter of wall 18: the bar keeper and the memo; once served, a diner sits there instead.
class Counter18 final : public Screen<Counter18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter18.csb";

    void loadLayer() override {
        showIf("man", used(Items::ShakerTop));
        showIf("bar", !used(Items::ShakerTop));
    }

private:
    void build() override;
};
