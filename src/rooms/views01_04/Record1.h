#pragma once

#include "rooms/mechanisms/RecordPlayer.h"

/// The record spells out the number to dial on the bedside telephone.
class Record1 final : public Screen<Record1, RecordPlayer> {
public:
    static constexpr auto LAYER_NAME = "Record1.csb";

    Record1();
};
