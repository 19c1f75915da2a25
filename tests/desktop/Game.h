#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

/// The real game, without a display or a sound device.
class Game {
public:
    using Clock = std::chrono::steady_clock;

    /// Its data folder is `data` in that folder, and its log is `log` there.
    Game(const std::filesystem::path& folder, const std::string& archives) : logPath_(folder / "log") {
        pid_ = fork();
        if (pid_ == 0) {
            const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(log, STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("no_proxy", "127.0.0.1", 1);
            const std::string data = (folder / "data").string();
            execl(GAME, GAME, "--verbose", "--language", "en", "--data-dir", data.c_str(), "--archives",
                  archives.c_str(), nullptr);
            _exit(127);
        }
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ~Game() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    /// Whether the log holds this text, on a line since the last look, within so long.
    bool logs(const std::string& text, Clock::duration patience = std::chrono::seconds(60)) {
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            if (!log_.is_open()) {
                log_.open(logPath_);
            }
            std::string line;
            if (!std::getline(log_, line) || log_.eof()) {
                // The rest of the line is still to come.
                partial_ += line;
                log_.clear();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else if ((std::exchange(partial_, "") + line).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// How long it takes to end after SIGTERM; at most ten seconds are waited for.
    Clock::duration terminate() {
        kill(pid_, SIGTERM);
        const auto start = Clock::now();
        while (waitpid(pid_, nullptr, WNOHANG) == 0 && Clock::now() - start < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto taken = Clock::now() - start;
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            return taken;
        }
        pid_ = 0;
        return taken;
    }

private:
    std::filesystem::path logPath_;
    std::ifstream log_;
    std::string partial_;
    pid_t pid_ = -1;
};
