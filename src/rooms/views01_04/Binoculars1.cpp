/*
 * Stops five particle systems, then fires them one after another in a pass that schedules its own
 * successor.
 */
#include "rooms/views01_04/Binoculars1.h"

using namespace engine;

namespace {
constexpr int BARGE_COUNT = 5;
constexpr float SHOT_INTERVAL = 2.5f;
constexpr float PASS_TIME = 15;
} // namespace

void Binoculars1::build() {
    for (int number = 1; number <= BARGE_COUNT; ++number) {
        particles(std::to_string(number)).stopSystem();
    }
    after(1, [this] { action(); });
}

void Binoculars1::action() {
    for (int number = 1; number <= BARGE_COUNT; ++number) {
        after(SHOT_INTERVAL * static_cast<float>(number - 1), [this, number] { burst(std::to_string(number)); });
    }
    // The fifth burst starts at 2.5 x 4 = 10 s, five seconds before the next pass.
    after(PASS_TIME, [this] { action(); });
}
