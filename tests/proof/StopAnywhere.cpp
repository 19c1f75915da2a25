/*
 * Plays the walkthrough again from each saved state that it passes through, in a trial with its
 * own copy of that state's files.
 */
#include "proof/SavedGame.h"
#include "proof/Trials.h"

namespace proof {

bool stopAnywhere(const Options& options) {
    const Recording recording(options.walkthrough);
    std::vector<Trial> trials;
    for (const SavedGame& state : recording.states()) {
        // Holds the state by reference, so the recording has to outlive runTrials().
        const auto goOn = [&](const replay::Device& device) {
            state.copyTo(device.dataFolder);
            play(options.walkthrough, device);
        };
        trials.push_back({static_cast<int>(trials.size()), "a new start with" + state.describe(), goOn});
    }
    return runTrials(trials, options).has_value();
}

} // namespace proof
