#pragma once

#include "rooms/mechanisms/RecordPlayer.h"

/// The record calls the first half of the bedside telephone's number, and then falls silent for as long as the
/// recorder's lever talks.
class Record11 final : public Screen<Record11, RecordPlayer> {
public:
    static constexpr auto LAYER_NAME = "Record11.csb";

    Record11();

    /// The number's half, or as long a silence, as pieces: the record's half comes first, the lever's last.
    static std::vector<std::string> halfOfNumber(bool first);
};
