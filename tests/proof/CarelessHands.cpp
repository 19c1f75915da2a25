/*
 * Plays random gestures, broken off by kills and quits, from some point of the walkthrough, and
 * then the whole walkthrough, which has to work after all of them. The seed decides the script and
 * the device, so a trial can be repeated by its number.
 */
#include "proof/Trials.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace proof {
namespace {

using replay::Script;

constexpr int FIRST_STARTS_ONE_IN = 8;
constexpr int MOST_STOPS = 3;

bool isStart(const replay::Line& line) {
    return line.text == "launch" || line.text == "resume";
}

/// The walkthrough up to a line at which the game is running.
Script breakInto(const Script& walkthrough, std::size_t lines) {
    Script script(walkthrough.begin(), walkthrough.begin() + static_cast<std::ptrdiff_t>(lines));
    const auto last = std::find_if(script.rbegin(), script.rend(), [](const replay::Line& line) {
        return isStart(line) || line.text == "kill" || line.text == "quit";
    });
    // With zero lines, or after a kill or quit, no game is running, so one is launched.
    if (last == script.rend() || !isStart(*last)) {
        append(script, {"launch"});
    }
    return script;
}

Script scriptFor(int seed, const Options& options) {
    std::mt19937 random(seed);
    const Script& walkthrough = options.walkthrough;
    // One script in eight starts from nothing. The walkthrough must not be empty, as its size
    // divides.
    Script script = breakInto(walkthrough, random() % FIRST_STARTS_ONE_IN == 0 ? 0 : random() % walkthrough.size());

    const auto fumble = [&](int gestures) {
        return "fumble " + std::to_string(gestures) + ' ' + std::to_string(random() % 1'000'000);
    };
    int left = options.gestures;
    for (auto stops = random() % (MOST_STOPS + 1); stops > 0; --stops) {
        // At most half of what is left, so with 100 left a stop takes 0 to 50 and the last fumble
        // still gets its share.
        const auto gestures = static_cast<int>(random() % (left / 2 + 1));
        // Braces evaluate from left to right, which keeps the draws, and thus the script of a
        // seed, in a fixed order.
        append(script,
               {fumble(gestures), random() % 4 == 0 ? "quit" : "kill", random() % 4 == 0 ? "launch" : "resume"});
        left -= gestures;
    }
    // The walkthrough needs a new start, since until then the locks stay as they were left.
    append(script, {fumble(left) + " recover", "kill"});
    script.insert(script.end(), walkthrough.begin(), walkthrough.end());
    return script;
}

} // namespace

bool carelessHands(const Options& options) {
    std::vector<Trial> trials;
    for (int index = 0; index < (options.only ? 1 : options.seeds); ++index) {
        const int seed = options.only.value_or(options.firstSeed + index);
        const auto fumble = [&options, seed](replay::Device device) {
            device.seed = seed;
            device.tablet = seed % 5 == 4;
            play(scriptFor(seed, options), device);
        };
        trials.push_back({seed, "careless hands, with --gestures " + std::to_string(options.gestures), fumble});
    }
    const auto ran = runTrials(trials, options);
    if (ran) {
        std::printf("%ld gestures\n", long{*ran} * options.gestures);
    }
    return ran.has_value();
}

} // namespace proof
