#pragma once

#include "scene/CloseUp.h"

/// Room service's memo read up close: the number that the guest room's telephone wants.
class Memo18 final : public Screen<Memo18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Memo18.csb";
};
