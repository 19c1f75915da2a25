/*
 * Runs the chosen measures one after the other, each in a forked child with a fresh data folder,
 * and reports those that fail. A failure does not stop the rest, but it makes the program exit
 * with EXIT_FAILURE; a missed target does not.
 */
#include "bench/Figures.h"
#include "bench/Measuring.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Measure = void (*)(const bench::Setup&);

bool runInOwnProcess(Measure measure, const bench::Setup& setup) {
    fs::remove_all(setup.dataFolder);
    fs::create_directories(setup.dataFolder);
    // What is still buffered, such as the heading, would be copied into the child and printed a
    // second time when it exits.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // If this throws, the exception runs up to main's handler within the child, which prints
        // it and returns EXIT_FAILURE, so the child does not go on with the parent's loop.
        measure(setup);
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    const bool succeeded = child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
    fs::remove_all(setup.dataFolder);
    return succeeded;
}

} // namespace

int main(int argc, char** argv) try {
    // Measures may share a name: animated runs three. A name given twice on the command line still
    // runs them once.
    const std::vector<std::pair<std::string, Measure>> figures{
        {"start", bench::measureStart},
        {"close-ups", bench::measureCloseUps},
        {"still", bench::measureStillScreen},
        {"animated", bench::measureTitle},
        {"animated", bench::measureSteamingPot},
        {"animated", bench::measureTurningFan},
        {"fullscreen", bench::measureFullscreenTitle},
        {"walkthrough", bench::measureWalkthrough},
        {"replay", bench::measureReplay},
    };
    const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
    bench::Setup setup{.programs = programs, .dataFolder = programs.parent_path() / "bench-data"};
    std::vector<std::string> chosen;

    CLI::App command("Measures the speed of Tressolin. See docs/speed.md.", "tressolin-bench");
    command.add_option("WALKTHROUGH", setup.walkthrough, "The replay to measure")->required();
    command.add_option("FIGURES", chosen, "What to measure (default: everything)")->check(CLI::IsMember(figures));
    CLI11_PARSE(command, argc, argv);

    bench::printHeading();
    int status = EXIT_SUCCESS;
    for (const auto& [name, measure] : figures) {
        // Only where it is asked for, under a display of the size that it should fill.
        const bool chosenAlone = name == "fullscreen";
        if (((chosen.empty() && !chosenAlone) || std::ranges::count(chosen, name) > 0) &&
            !runInOwnProcess(measure, setup)) {
            std::fprintf(stderr, "Could not measure %s.\n", name.c_str());
            status = EXIT_FAILURE;
        }
    }
    return status;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
