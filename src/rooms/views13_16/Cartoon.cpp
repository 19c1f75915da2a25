#include "rooms/views13_16/Cartoon.h"

#include "engine/Action.h"
#include "engine/Director.h"

#include <Answers.h>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

constexpr auto& BUTTONS = Answers::BedTabletDisp15;
static_assert(BUTTONS.size() + 1 < cartoon::ROUND, "the round ends dark");
/// A step's time can land a hair before the second that it was meant for.
constexpr double SLACK = 1e-3;

/// When the first round began, in game time. A new game time, as a test's, starts the cartoon anew.
std::optional<double> startedAt;

struct Moment {
    int second;
    /// Since the round began.
    double time;
};

Moment moment() {
    const double now = director().seconds();
    if (!startedAt || *startedAt > now) {
        startedAt = now;
    }
    double time = std::fmod(now - *startedAt, static_cast<double>(cartoon::ROUND));
    auto second = static_cast<int>(std::floor(time + SLACK));
    if (second >= static_cast<int>(cartoon::ROUND)) {
        second = 0;
        time -= cartoon::ROUND;
    }
    return {second, time};
}

int buttonAt(int second) {
    return second >= 1 && second <= static_cast<int>(BUTTONS.size()) ? BUTTONS.at(static_cast<std::size_t>(second - 1))
                                                                     : 0;
}

} // namespace

void cartoon::play(Node& clock, Draw draw) {
    const Moment now = moment();
    draw(buttonAt(now.second));
    const auto untilNext = static_cast<float>(now.second + 1 - now.time);
    clock.run({act::delay(untilNext), act::call([&clock, draw] { play(clock, draw); })});
}
