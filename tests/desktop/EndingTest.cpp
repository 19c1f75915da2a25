#include "core/LoopbackServer.h"
#include "desktop/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string MARKER = "texture/Woodbag3 4.jpg";
/// At once: a download or an unpacking that held the end would take many seconds more.
constexpr std::chrono::seconds AT_ONCE{ENDING_SECONDS};

/// The game's own strips, of which so many pictures are checked before the marker is written that it takes seconds.
std::string shippedStrips() {
    std::stringstream bytes;
    bytes << std::ifstream(fs::path(GAME).parent_path().parent_path() / "share/tressolin/archives/texture.zip",
                           std::ios::binary)
                 .rdbuf();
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
    EXPECT_LT(game.terminate(), AT_ONCE);
}

TEST_F(Ending, SigtermEndsTheGameAtOnceWhileItUnpacksAndTheNextStartFinishes) {
    LoopbackServer server(answer(shippedStrips()));
    {
        Game game(folder_, server.url());
        ASSERT_TRUE(game.logs("filename texture/"));
        EXPECT_LT(game.terminate(), AT_ONCE);
    }
    EXPECT_FALSE(fs::exists(folder_ / "data" / MARKER));
    {
        Game game(folder_, server.url());
        EXPECT_TRUE(game.logs("filename " + MARKER));
        EXPECT_LT(game.terminate(), AT_ONCE);
    }
    EXPECT_TRUE(fs::exists(folder_ / "data/texture/View2 4.jpg"));
    EXPECT_FALSE(fs::exists(folder_ / "data/texture.zip.download"));

    // Ended while it reads the pictures that were unpacked, which takes a few tenths of a second: no damage.
    fs::remove(folder_ / "log");
    Game game(folder_, server.url());
    ASSERT_TRUE(game.logs("The first frame is shown"));
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(game.terminate(), AT_ONCE);
    std::stringstream log;
    log << std::ifstream(folder_ / "log").rdbuf();
    EXPECT_EQ(log.str().find("missing or damaged"), std::string::npos);
}
