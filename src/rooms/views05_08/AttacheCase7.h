#pragma once

#include "rooms/mechanisms/Container.h"

/// The attache case on the chest. The blunt knife lies in it.
class AttacheCase7 final : public Screen<AttacheCase7, Container> {
public:
    static constexpr auto LAYER_NAME = "AttacheCase7.csb";

    AttacheCase7();
};
