/*
 * Turns the command line into a device and a list of script lines, lets replay::run play them, and
 * tells by the exit code whether they passed. The options write through references, some into the
 * device and some into locals that are worked up after parsing. The order counts then: the script
 * is read, the language's line goes in front of it, and the `pairs` are put in last, into the
 * finished list. Failures from reading or playing the script travel as exceptions to the handler
 * at the end of main.
 */
#include "core/SentenceManager.h"
#include "replay/Pairs.h"
#include "replay/Runner.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) try {
    replay::Device device;
    std::string script;
    std::string language = "en";
    std::string shots = ".";
    bool noShots = false;
    int pairsEvery = 0;
    std::vector<int> pairsAt;
    std::string pairsRoom;

    CLI::App command("Plays Tressolin by a script, without a window. See docs/replays.md.", "tressolin-replay");
    command.add_option("SCRIPT", script, "The script")->required();
    command.add_option("--language", language, "The device's language")
        ->check(CLI::IsMember({"en", "ja", "ko", "zh", "zh-Hans", "zh-Hant"}));
    command.add_flag("--tablet", device.tablet, "Play as a tablet");
    command.add_option("--frame-out", device.frameOut, "What a phone cuts off above and below; 0 shows everything")
        ->check(CLI::Range(0.0f, 124.5f))
        ->capture_default_str();
    command.add_option("--data-dir", device.dataFolder, "The saved game's folder (default: a fresh temporary one)");
    command.add_option("--seed", device.seed, "The seed of the random numbers");
    command.add_option("--shots", shots, "The folder for the pictures of `shot`")->capture_default_str();
    command.add_flag("--no-shots", noShots, "Write no pictures");
    command
        .add_option("--check-redraws", device.redrawScale,
                    "Draw each frame at this scale whole and over the last one, and fail where they differ")
        ->check(CLI::Range(0.01f, 4.0f));
    std::vector<int> redrawPart;
    // Exactly two values are demanded, so the checks after parsing may index 0 and 1 as soon as
    // the vector is not empty.
    command
        .add_option("--check-redraws-part", redrawPart,
                    "With --check-redraws, check only part K of N of the frames: K,N, K counted from 0")
        ->delimiter(',')
        ->expected(2);
    command.add_flag("--verbose", device.verbose, "Print each line with its game time, and the game's log");
    command.add_option("--pairs-every", pairsEvery, "Run `pairs` before every Nth goal")->check(CLI::PositiveNumber);
    command.add_option("--pairs-at", pairsAt, "Run `pairs` before these goals, counted from 1")->delimiter(',');
    command.add_option("--pairs-room", pairsRoom, "The room that those `pairs` show");
    // Returns from main by itself on a bad option or on --help, so nothing below runs with
    // half-read options.
    CLI11_PARSE(command, argc, argv);
    if (!redrawPart.empty()) {
        // "0,1" passes and checks every frame's part there is; "4,4" fails, since the parts of
        // four are 0 to 3.
        if (redrawPart[1] < 1 || redrawPart[0] < 0 || redrawPart[0] >= redrawPart[1]) {
            std::fprintf(stderr, "--check-redraws-part: K must lie from 0 to N - 1\n");
            return EXIT_FAILURE;
        }
        device.redrawPart = redrawPart[0];
        device.redrawParts = redrawPart[1];
    }

    // The first two letters are enough here, so "zh-Hans" and "zh-Hant" both become "zh"; the line
    // put in below tells them apart from the whole name.
    device.language = engine::languageOf(language.substr(0, 2));
    replay::Script lines = replay::readScript(script);
    if (const char* chosen = SentenceManager::scriptOf(language)) {
        // Goes in front, so that the choice stands before the script's first own line. The origin
        // "--language" makes a failure of this line point to the option instead of a place in a
        // file.
        lines.insert(lines.begin(), {"--language", std::string("set ") + SentenceManager::LANGUAGE + ' ' + chosen});
    }
    if (pairsEvery > 0 || !pairsAt.empty()) {
        replay::putPairsBeforeGoals(
            lines,
            [&](int goal) {
                // Goals count from 1, so with 3 this picks goals 1, 4, 7 and so on. The test for
                // more than 0 must come first, as it keeps the remainder from dividing by zero.
                return (pairsEvery > 0 && (goal - 1) % pairsEvery == 0) ||
                       std::ranges::find(pairsAt, goal) != pairsAt.end();
            },
            pairsRoom, pairsEvery > 0 ? 0 : std::ranges::max(pairsAt));
    }
    const bool passed = replay::run(lines, device, noShots ? replay::ShotFolder() : shots);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // A replay::Failure arrives here too, being a runtime_error.
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
