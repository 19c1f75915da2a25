#pragma once

#include "rooms/mechanisms/RecordPlayer.h"

/// The record calls out the chest's three buttons of wall 15, in the words of the game's language.
class Record13 final : public Screen<Record13, RecordPlayer> {
public:
    static constexpr auto LAYER_NAME = "Record13.csb";

    Record13();
    void loadLayer() override;
};
