#pragma once

#include "engine/Action.h"

#include <algorithm>

namespace engine {

/// Game time is counted in whole ticks, so that sums of delays compare exactly.
using Ticks = std::int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 60000;
inline constexpr Ticks TICKS_PER_STEP = 1000;

inline Ticks toTicks(float seconds) {
    return std::max<Ticks>(0, std::llround(static_cast<double>(seconds) * TICKS_PER_SECOND));
}

inline double toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / TICKS_PER_SECOND;
}

/// What moves forever, such as steam, a turning fan or a blinking prompt, moves on every other step: no eye needs
/// more, and the window draws half as often. All of it on the same steps, so that their frames are one.
inline constexpr Ticks ENDLESS_STEP = 2 * TICKS_PER_STEP;

/// The time that something endless shows at `now`: ahead rather than behind, so that what has just started shows.
inline Ticks onEndlessStep(Ticks now) {
    return now + (ENDLESS_STEP - now % ENDLESS_STEP) % ENDLESS_STEP;
}

/// Sets a node to how it is at a progress from 0 to 1.
using Tween = std::function<void(float)>;
using Curve = std::function<double(double)>;

/// An action, flattened: however it was nested, it is tracks that begin and end at known times.
struct Action::Timeline {
    struct Track {
        Ticks begin = 0;
        Ticks end = 0;
        /// Runs at `begin`. A track that takes no time does its work here and gives no tween.
        std::function<Tween(Node&)> start;
        /// From the share of its time that has passed to its progress; linear when empty.
        Curve curve;
    };

    struct Cue {
        std::size_t track = 0;
        bool isEnd = false;
    };

    Ticks timeOf(Cue cue) const { return cue.isEnd ? tracks[cue.track].end : tracks[cue.track].begin; }

    std::vector<Track> tracks;
    /// The begins and ends of the tracks, in the order in which they happen.
    std::vector<Cue> cues;
    Ticks duration = 0;
    bool loops = false;
};

} // namespace engine
