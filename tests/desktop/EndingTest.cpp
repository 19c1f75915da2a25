#include "core/LoopbackServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string MARKER = "Sound/knife-throw1.mp3";

/// The real game, without a display or a sound device.
class Game {
public:
    Game(const fs::path& folder, const std::string& archives) : logPath_(folder / "log") {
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
    bool logs(const std::string& text, Clock::duration patience = 60s) {
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            if (!log_.is_open()) {
                log_.open(logPath_);
            }
            std::string line;
            if (!std::getline(log_, line) || log_.eof()) {
                // The rest of the line is still to come.
                partial_ += line;
                log_.clear();
                std::this_thread::sleep_for(10ms);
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
        while (waitpid(pid_, nullptr, WNOHANG) == 0 && Clock::now() - start < 10s) {
            std::this_thread::sleep_for(5ms);
        }
        const auto taken = Clock::now() - start;
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            return taken;
        }
        pid_ = 0;
        return taken;
    }

private:
    fs::path logPath_;
    std::ifstream log_;
    std::string partial_;
    pid_t pid_ = -1;
};

/// So many that writing them takes many seconds.
std::string manySounds(const fs::path& file) {
    constexpr int COUNT = 20'000;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (int number = 0; number < COUNT; ++number) {
        const std::string name = number == COUNT - 1 ? MARKER : "Sound/" + std::to_string(number);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, "a", 1, 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    EXPECT_EQ(zip_close(zip), 0);
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string answer(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class Ending : public testing::Test {
protected:
    Ending() { fs::create_directories(folder_ / "data"); }
    ~Ending() override { fs::remove_all(folder_); }

    const fs::path folder_ = fs::temp_directory_path() / ("tressolin-ending-" + std::to_string(getpid()));
};

} // namespace

TEST_F(Ending, SigtermEndsTheGameAtOnceWhileItDownloads) {
    constexpr std::uint64_t BODY = 1 << 30;
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(BODY) + "\r\n\r\n",
                          {.bytes = BODY, .block = 1024, .pause = 20ms});
    Game game(folder_, server.url());
    ASSERT_TRUE(game.logs("The first frame is shown"));
    std::this_thread::sleep_for(1s);
    EXPECT_LT(game.terminate(), 1s);
}

TEST_F(Ending, SigtermEndsTheGameAtOnceWhileItUnpacksAndTheNextStartFinishes) {
    LoopbackServer server(answer(manySounds(folder_ / "many.zip")));
    {
        Game game(folder_, server.url());
        ASSERT_TRUE(game.logs("filename Sound/"));
        EXPECT_LT(game.terminate(), 1s);
    }
    EXPECT_FALSE(fs::exists(folder_ / "data" / MARKER));
    Game game(folder_, server.url());
    EXPECT_TRUE(game.logs("filename " + MARKER));
    EXPECT_LT(game.terminate(), 1s);
    EXPECT_TRUE(fs::exists(folder_ / "data/Sound/19998"));
    EXPECT_FALSE(fs::exists(folder_ / "data/Sound.zip.download"));
}
