#pragma once

#include "rooms/mechanisms/CyclingLock.h"

#include <array>

namespace washbasin16 {
inline constexpr std::string_view SYMBOLS = "AGSTHP";
inline constexpr std::array<std::string_view, 3> ROWS{SYMBOLS, SYMBOLS, SYMBOLS};
} // namespace washbasin16

/// Three letters, as the dining room's bare plate shows them once the steak is eaten. The last letter of the dials
/// turns up with the spatula.
class WashbasinRightInput16 final
    : public SymbolLock<WashbasinRightInput16, Answers::WashbasinRightInput16, washbasin16::ROWS> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRightInput16.csb";

    WashbasinRightInput16() : SymbolLock(Conditions::EveningWashbasinRightUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::EveningKnife); }
    bool isLastFree() const override { return used(Items::EveningSpatula); }
};
