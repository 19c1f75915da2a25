/*
 * Fetches from a local server too slow to finish and checks that the deadline ends it, though
 * bytes keep coming.
 */
#include "engine/backend/Http.h"
#include "core/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;

TEST(Http, AServerThatTricklesIsGivenUpOnAtTheDeadline) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // Two bytes a second are enough to look alive.
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", {.bytes = 1000, .block = 2, .pause = 1s});
    const auto path = std::filesystem::temp_directory_path() / ("tressolin-trickle-" + std::to_string(::getpid()));
    const auto begun = std::chrono::steady_clock::now();
    const auto response = engine::fetch(server.url(), path, 1 << 20, {}, 3s);
    const auto taken = std::chrono::steady_clock::now() - begun;
    std::filesystem::remove(path);
    EXPECT_FALSE(response.succeeded);
    EXPECT_FALSE(response.error.empty());
    // At 2 bytes a second the 1000 would take 500 s, so only the deadline can end the fetch within
    // these bounds.
    EXPECT_GE(taken, 3s);
    EXPECT_LT(taken, 10s);
}

} // namespace
