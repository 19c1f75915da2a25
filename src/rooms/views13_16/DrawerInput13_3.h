#pragma once

#include "rooms/mechanisms/CyclingLock.h"

#include <array>

namespace drawer13 {
inline constexpr std::string_view LETTERS = "AMSYXZ";
inline constexpr std::array<std::string_view, 4> ROWS{LETTERS, LETTERS, LETTERS, LETTERS};
} // namespace drawer13

/// Four letters, as the printed rolls of the toilet give them. Their last letter turns up with the telephone call.
class DrawerInput13_3 final : public SymbolLock<DrawerInput13_3, Answers::DrawerInput13_3, drawer13::ROWS> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_3.csb";

    DrawerInput13_3() : SymbolLock(Conditions::EveningDrawer3Unlocked) {}

private:
    bool prerequisite() const override { return done(Conditions::EveningCallMade); }
    bool isLastFree() const override { return done(Conditions::EveningCallMade); }
};
