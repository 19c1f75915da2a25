#pragma once

#include "rooms/mechanisms/CyclingLock.h"

#include <array>

namespace washbasin12 {
inline constexpr std::array<std::string_view, 4> RIGHT_ROWS{"AMSYXZ", "AMSYXZ", "AMSYXZ", "AMSYXZ"};
}

/// Four letters, one under each teacup. The last letter turns up only once the black fireplace has opened.
class WashbasinRightInput12 final
    : public SymbolLock<WashbasinRightInput12, Answers::WashbasinRightInput12, washbasin12::RIGHT_ROWS> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRightInput12.csb";

    WashbasinRightInput12() : SymbolLock(Conditions::MorningWashbasinRightUnlocked) {}

private:
    bool prerequisite() const override { return done(Conditions::MorningTabletUnlocked); }
    bool isLastFree() const override { return done(Conditions::MorningFireplaceOpened); }
};
