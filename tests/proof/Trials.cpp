/*
 * Runs each chosen trial in a forked child, so that a crash ends that trial and not the whole run.
 * The child reports through its exit status alone, and the parent keeps a map from process to
 * trial to name the ones that fail.
 */
#include "proof/Trials.h"

#include "replay/Runner.h"
#include "replay/TemporaryFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace proof {
namespace {

[[noreturn]] void runAndExit(const Trial& trial, bool verbose) {
    int status = EXIT_SUCCESS;
    try {
        const replay::TemporaryFolder folder;
        trial.run({.dataFolder = folder.path(), .verbose = verbose, .blind = true});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Trial %d: %s\n", trial.number, error.what());
        status = EXIT_FAILURE;
    }
    // _exit() skips the flush that a normal exit does, so buffered output would be lost without
    // this. The trial's folder is already gone, as its scope ended with the try block.
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace

std::optional<int> runTrials(const std::vector<Trial>& trials, const Options& options) {
    std::map<pid_t, const Trial*> running;
    int started = 0;
    int failed = 0;
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(::wait(&status));
        // A status other than zero covers both a failure exit and a death by signal.
        if (ended && status != 0) {
            ++failed;
            const Trial& trial = *ended.mapped();
            std::fprintf(stderr, "FAILED, again with --only %d: %s\n\n", trial.number, trial.subject.c_str());
        }
    };
    for (const Trial& trial : trials) {
        // A number given by `only` overrides the sample. Otherwise, with `every` at 3, trials 0, 3
        // and 6 run.
        if (options.only ? trial.number != *options.only : trial.number % options.every != 0) {
            continue;
        }
        if (std::ssize(running) == options.jobs) {
            awaitOne();
        }
        // The child inherits a copy of the buffers, and whatever is still in them would be printed
        // twice.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) {
            throw replay::Failure("cannot start a process");
        }
        if (child == 0) {
            runAndExit(trial, options.verbose);
        }
        running[child] = &trial;
        ++started;
    }
    while (!running.empty()) {
        awaitOne();
    }
    std::printf("%d of %zu trials ran, %d failed\n", started, trials.size(), failed);
    // A run in which nothing started counts as failed, as when `only` names a number that no trial
    // has.
    return failed == 0 && started > 0 ? std::optional(started) : std::nullopt;
}

void play(const replay::Script& script, const replay::Device& device) {
    if (!replay::run(script, device, {})) {
        throw replay::Failure("the replay failed");
    }
}

void append(replay::Script& script, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
        script.push_back({"added", line});
    }
}

} // namespace proof
