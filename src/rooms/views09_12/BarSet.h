#pragma once

#include "core/Progress.h"

#include <array>
#include <string_view>
#include <utility>

/// What has been set on the minibar, for each screen that draws the bar whole, by the names that all of them give it:
/// the sorted books, the tablet on its stand with its cord and its lit and unlocked screens, the mill's crank and the
/// player's disc. Each name goes with whether it shows.
inline std::array<std::pair<std::string_view, bool>, 7> barSet() {
    const bool tablet = used(Items::Tablet);
    const bool lit = tablet && used(Items::MorningCord);
    return {{{"sorted", done(Conditions::MorningBooksSorted)},
             {"tablet", tablet},
             {"connect", used(Items::MorningCord)},
             {"disp", lit},
             {"done", lit && done(Conditions::MorningTabletUnlocked)},
             {"lever", used(Items::MorningLever)},
             {"disc", used(Items::MorningDisc)}}};
}
