#pragma once

#include "rooms/mechanisms/CyclingLock.h"

#include <array>

namespace washbasin12 {
inline constexpr std::string_view LETTERS = "AMSYXZVRTB";
inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::array<std::string_view, 4> LEFT_ROWS{LETTERS, DIGITS, DIGITS, LETTERS};
} // namespace washbasin12

/// A letter, two digits and a letter, as the inn's reply mail quotes them. The last symbols turn up with that reply.
class WashbasinLeftInput12 final
    : public SymbolLock<WashbasinLeftInput12, Answers::WashbasinLeftInput12, washbasin12::LEFT_ROWS> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeftInput12.csb";

    WashbasinLeftInput12() : SymbolLock(Conditions::MorningWashbasinLeftUnlocked) {}

private:
    bool prerequisite() const override { return done(Conditions::MailAnswered); }
    bool isLastFree() const override { return done(Conditions::MailAnswered); }
    /// The phone has done its work: it stops shaking in the bar, and goes.
    void close() override {
        complete(Conditions::ReplyHeeded);
        consume(Items::MorningPhone);
        SymbolLock::close();
    }
};
