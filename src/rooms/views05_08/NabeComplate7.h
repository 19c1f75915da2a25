#pragma once

#include "scene/CloseUp.h"

/// The cooked pot, with the key that was in it.
class NabeComplate7 final : public Screen<NabeComplate7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NabeComplate7.csb";

private:
    void build() override { offers(Items::DiningKey, "item"); }
};
