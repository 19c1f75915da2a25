#pragma once

#include "rooms/mechanisms/DvdTray.h"

/// The DVD player under the television. Its tray opens to five buttons; the disc for the record player lies in it,
/// and once that is out, the DVD goes in and the television comes on.
class DvdPlayer13 final : public Screen<DvdPlayer13, DvdTray> {
public:
    static constexpr auto LAYER_NAME = "DvdPlayer13.csb";

    DvdPlayer13() : Screen(Items::EveningDvd, INPUT_BLOCK, Sounds::GREATE) {}
    void loadLayer() override;

private:
    static constexpr float INPUT_BLOCK = 5;
    static constexpr float BARS_HIDDEN = 7;

    void build() override;
    void openTray();
};
