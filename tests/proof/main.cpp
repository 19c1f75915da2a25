/*
 * Fills one Options from the command line, reads the walkthrough into it and hands it to the check
 * that was named. The check's result becomes the exit status, and an exception from any of these
 * steps is printed and ends in failure.
 */
#include "proof/Trials.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) try {
    // The keys are also the values that CHECK accepts, so the lookup after parsing finds its
    // entry.
    const std::map<std::string, bool (*)(const proof::Options&)> checks{
        {"stop-anywhere", proof::stopAnywhere},
        {"careless-hands", proof::carelessHands},
        {"damaged-files", proof::damagedFiles},
    };
    // hardware_concurrency() may give 0 when the number is unknown, and that still has to mean one
    // job.
    proof::Options options{.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
    std::string check;
    std::string walkthrough = WALKTHROUGH;

    CLI::App command("Looks for dead ends and crashes along the walkthrough. See docs/testing.md.", "tressolin-proof");
    // Options copy these defaults when they are added, so this comes before the first of them.
    command.option_defaults()->always_capture_default();
    command.add_option("CHECK", check, "The check")->required()->check(CLI::IsMember(checks));
    command.add_option("--walkthrough", walkthrough, "The script that wins the game");
    command.add_option("--jobs", options.jobs, "How many trials run at a time")->check(CLI::PositiveNumber);
    command.add_option("--every", options.every, "Run each Nth trial only")->check(CLI::PositiveNumber);
    command.add_option("--only", options.only, "Run the trial with this number, which for careless hands is the seed");
    command.add_flag("--verbose", options.verbose, "Print each line with its game time, and the game's log");
    command.add_option("--first-seed", options.firstSeed, "Careless hands: the first trial's seed");
    command.add_option("--seeds", options.seeds, "Careless hands: the number of trials");
    command.add_option("--gestures", options.gestures, "Careless hands: the gestures of each trial")
        ->check(CLI::PositiveNumber);
    // Returns from main() by itself for --help and for arguments that do not parse.
    CLI11_PARSE(command, argc, argv);

    options.walkthrough = replay::readScript(walkthrough);
    return checks.at(check)(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
