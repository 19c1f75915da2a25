#pragma once

#include "rooms/mechanisms/DvdTray.h"

/// The DVD player under the television. The first tap leans in; only then does the disc go in, and the television
/// comes back on.
class DvdPlayer9 final : public Screen<DvdPlayer9, DvdTray> {
public:
    static constexpr auto LAYER_NAME = "DvdPlayer9.csb";

    DvdPlayer9() : Screen(Items::Dvd, UNTIL_THE_SCREEN_IS_ON) {}

private:
    static constexpr float UNTIL_THE_SCREEN_IS_ON = 6;

    void build() override;
};
