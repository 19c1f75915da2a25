#include "LoopbackServer.h"
#include "core/Sounds.h"
#include "host/Settings.h"
#include "support/GameTest.h"

#include <zip.h>

#include <filesystem>

using engine::Files;
using engine::Language;
using Texts = std::vector<std::string>;

namespace {

const std::string SOUND_MARKER = "Sound/knife-throw1.mp3";

std::string answer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class Downloads : public GameTest {
protected:
    Downloads() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Each file holds its own name.
    std::string zipOf(const Texts& entries) {
        zip_t* zip = zip_open(savedPath("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& entry : entries) {
            const size_t size = entry.ends_with('/') ? 0 : entry.size();
            EXPECT_GE(zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, entry.data(), size, 0), 0), 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        return savedFile("made.zip");
    }

    /// Starts the game against a server with this answer, and gives the requests that it got.
    Texts startAgainst(const std::string& answer, Language language = Language::English) {
        LoopbackServer server(answer);
        host::settings().archives = server.url();
        restart(language);
        unpackArchives();
        return server.requests();
    }
};

} // namespace

TEST_F(Downloads, TheFirstStartNeedsNoNetwork) {
    unpackArchives();
    EXPECT_TRUE(Files::exists(savedPath(SOUND_MARKER)));
    EXPECT_TRUE(Files::exists(savedPath("Sound/") + Sounds::BGM_GAME1));
    EXPECT_EQ(errors, Texts{});
}

TEST_F(Downloads, EachDeviceAsksForWhatItLacks) {
    const std::string missing = answer("404 Not Found", "");
    EXPECT_EQ(startAgainst(missing, Language::Korean),
              (Texts{"GET /font_korean.zip", "GET /Sound.zip", "GET /texture.zip"}));
    putSavedFile("texture/Woodbag3 4.jpg", "marker");
    EXPECT_EQ(startAgainst(missing, Language::Chinese), (Texts{"GET /font.zip", "GET /Sound.zip"}));

    EXPECT_EQ(startAgainst(answer("200 OK", zipOf({"Sound/", SOUND_MARKER, "Sound/a.mp3"}))), Texts{"GET /Sound.zip"});
    EXPECT_EQ(savedFile("Sound/a.mp3"), "Sound/a.mp3");
    EXPECT_EQ(startAgainst(missing, Language::Japanese), Texts{});
}

TEST_F(Downloads, AFailureIsLoggedAndWritesNothing) {
    const std::string zip = zipOf({"Sound/a.mp3", SOUND_MARKER});
    const std::string whole = answer("200 OK", zip);
    for (const auto& [sent, line] : {std::pair{answer("404 Not Found", zip), "ダウンロードエラー1"},
                                     {whole.substr(0, whole.size() - 30), "ダウンロードエラー2"},
                                     {answer("200 OK", "<html>Sign in</html>"), "not a zip"}}) {
        EXPECT_FALSE(logged(line));
        startAgainst(sent);
        EXPECT_TRUE(logged(line)) << line;
        EXPECT_FALSE(Files::exists(savedPath("Sound")));
    }
}

TEST_F(Downloads, EntriesThatLeadOutsideAreSkipped) {
    // Both lead back into the writable folder, where the test can look for them.
    const std::string folder = std::filesystem::path(savedPath("")).parent_path().filename();
    startAgainst(
        answer("200 OK", zipOf({"Sound/../../" + folder + "/up", savedPath("absolute"), "a..b", SOUND_MARKER})));
    EXPECT_FALSE(Files::exists(savedPath("up")));
    EXPECT_FALSE(Files::exists(savedPath("absolute")));
    EXPECT_FALSE(Files::exists(savedPath(savedPath("absolute"))));
    EXPECT_TRUE(Files::exists(savedPath("a..b")));
    EXPECT_TRUE(Files::exists(savedPath(SOUND_MARKER)));
}

TEST_F(Downloads, TheMarkerWaitsUntilAllElseIsWritten) {
    const std::string sent = answer("200 OK", zipOf({SOUND_MARKER, "Sound/a.mp3", "Sound/b.mp3"}));
    Files::createFolder(savedPath("Sound/a.mp3"));
    startAgainst(sent);
    EXPECT_TRUE(Files::exists(savedPath("Sound/b.mp3")));
    EXPECT_FALSE(Files::exists(savedPath(SOUND_MARKER)));

    std::filesystem::remove(savedPath("Sound/a.mp3"));
    startAgainst(sent);
    EXPECT_EQ(savedFile("Sound/a.mp3"), "Sound/a.mp3");
    EXPECT_EQ(savedFile(SOUND_MARKER), SOUND_MARKER);
}
