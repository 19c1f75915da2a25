#pragma once

#include "scene/CloseUp.h"

/// Under the raised lid lies a card.
class ToiletLid11 final : public Screen<ToiletLid11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletLid11.csb";

private:
    void build() override { offers(Items::CreditCard, "item"); }
};
