#pragma once

#include "scene/CloseUp.h"

/// The ninja, fallen on his front, with the remote control in his belt.
class NinjaBack15 final : public Screen<NinjaBack15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NinjaBack15.csb";

private:
    void build() override { offers(Items::EveningRemote, "item"); }
};
