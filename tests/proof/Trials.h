#pragma once

#include "replay/Game.h"
#include "replay/Script.h"

namespace proof {

struct Options {
    replay::Script walkthrough;
    int jobs = 1;
    /// Takes a sample of the trials.
    int every = 1;
    std::optional<int> only;
    bool verbose = false;
    // For careless hands.
    int firstSeed = 0;
    int seeds = 200;
    int gestures = 600;
};

/// One game, in a data folder of its own. It throws a Failure unless all goes well.
struct Trial {
    /// What `--only` takes.
    int number = 0;
    /// For the failure: what this trial is about.
    std::string subject;
    std::function<void(replay::Device)> run;
};

/// Runs the trials that the options choose, side by side, and tells of those that fail. Gives the number that ran,
/// or none if any failed.
std::optional<int> runTrials(const std::vector<Trial>& trials, const Options& options);

/// Throws a Failure where replay::run() fails.
void play(const replay::Script& script, const replay::Device& device);
void append(replay::Script& script, std::initializer_list<std::string> lines);

// The checks. See docs/testing.md.
bool stopAnywhere(const Options& options);
bool carelessHands(const Options& options);
bool damagedFiles(const Options& options);

} // namespace proof
