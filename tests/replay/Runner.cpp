/*
 * Plays a script as a series of child processes, one after another, and stops at the first that
 * fails. Parent and children share the index of the current line in a mapped page: a child moves
 * it forward as it executes, and the parent resumes after the line where the child stopped. The
 * exit status tells the parent whether the child succeeded, has already reported its failure, or
 * died without a word.
 */
#include "replay/Runner.h"

#include "replay/TemporaryFolder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace replay {
namespace {

bool isVerb(const Line& line, std::string_view verb) {
    return Words(line.text).take(verb);
}

bool launches(const Line& line) {
    return isVerb(line, "launch") || isVerb(line, "resume");
}

// Copying is deleted because the destructor unmaps the shared page, and two owners would unmap it
// twice.
class Runner {
public:
    Runner(const Script& script, Device device, ShotFolder shots)
        : script_(script), device_(std::move(device)), shots_(std::move(shots)),
          current_(static_cast<std::size_t*>(
              ::mmap(nullptr, sizeof *current_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        if (current_ == MAP_FAILED) {
            throw Failure("out of memory");
        }
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner() { ::munmap(current_, sizeof *current_); }

    bool run() {
        for (*current_ = 0; *current_ < script_.size(); ++*current_) {
            // Output still buffered at the fork would be copied into the child and written twice.
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                liveOneLife();
            }
            int status = 0;
            if (child < 0 || ::waitpid(child, &status, 0) < 0) {
                throw Failure("cannot start a process");
            }
            // A process killed by a signal could not report, so the parent does, at the line the
            // shared index still points to. REPORTED is left out here, as the child has printed
            // its own message.
            if (WIFSIGNALED(status)) {
                report(std::string("the game crashed: ") + ::strsignal(WTERMSIG(status)));
            } else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != REPORTED) {
                report("the game ended with status " + std::to_string(WEXITSTATUS(status)));
            }
            if (status != 0) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr int REPORTED = 3;

    /// Runs a launch up to its end, or the lines between two launches. Leaves `current_` at its last line.
    [[noreturn]] void liveOneLife() {
        // Outside the try, so that a failure does not tear the game down, which would save it.
        std::optional<HeadlessGame> game;
        try {
            play(game.emplace(device_));
        } catch (const std::exception& error) {
            report(error.what());
            die(REPORTED);
        }
        // std::exit() does not destroy local objects, so the game has to be torn down by hand
        // first.
        game.reset();
        // Not _exit(): the leak check of a sanitized build runs here.
        std::exit(EXIT_SUCCESS);
    }

    void play(HeadlessGame& game) {
        Interpreter interpreter(game, shots_);
        auto& at = *current_;
        // Errors allowed in earlier lives are unknown to this new process, so each "allow" line
        // before the current one is applied again.
        for (std::size_t earlier = 0; earlier < at; ++earlier) {
            if (Words words(script_[earlier].text); words.take("allow")) {
                game.allowError(words.text());
            }
        }
        if (!launches(script_[at])) {
            game.openSavedGame();
        }
        for (;; ++at) {
            const auto& line = script_[at];
            if (device_.verbose) {
                std::fprintf(stderr, "[%7.2f] %s\n", engine::director().seconds(), line.text.c_str());
            }
            // Ends the process without `quit()` or any destructor, yet counts as success, so the
            // parent goes on with the next line.
            if (game.isLaunched() && line.text == "kill") {
                die(EXIT_SUCCESS);
            }
            if (game.isLaunched() && line.text == "quit") {
                break;
            }
            interpreter.execute(line.text);
            if (at + 1 == script_.size() || (!game.isLaunched() && launches(script_[at + 1]))) {
                break;
            }
        }
        game.quit();
    }

    // _exit() does not flush the stdio buffers, so that is done before it.
    [[noreturn]] static void die(int status) {
        std::fflush(nullptr);
        ::_exit(status);
    }

    void report(const std::string& what) const {
        const auto& line = script_[*current_];
        std::fprintf(stderr, "%s: %s\n    %s\n", line.origin.c_str(), line.text.c_str(), what.c_str());
    }

    const Script& script_;
    Device device_;
    ShotFolder shots_;
    /// Shared with the children, so that the line of a crash is known.
    std::size_t* current_;
};

} // namespace

bool run(const Script& script, Device device, const ShotFolder& shots) {
    // Declared outside the `if` so that the folder outlasts the whole run; all lives use the same
    // one, and a later life finds what an earlier one saved.
    std::optional<TemporaryFolder> temporary;
    if (device.dataFolder.empty()) {
        device.dataFolder = temporary.emplace().path();
    }
    return Runner(script, std::move(device), shots).run();
}

} // namespace replay
