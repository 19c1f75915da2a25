#include "LoopbackServer.h"
#include "core/DownloadManager.h"
#include "core/Sounds.h"
#include "host/Settings.h"
#include "support/GameTest.h"

#include <zip.h>

#include <filesystem>
#include <tuple>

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
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string& entry : entries) {
            files.emplace_back(entry, entry.ends_with('/') ? "" : entry);
        }
        return zipOf(files);
    }

    /// Compressed.
    std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files) {
        zip_t* zip = zip_open(savedPath("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : files) {
            EXPECT_GE(zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0), 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        const std::string made = savedFile("made.zip");
        std::filesystem::remove(savedPath("made.zip"));
        return made;
    }

    /// Starts the game against a server with this answer, and gives the requests that it got.
    Texts startAgainst(const std::string& answer, Language language = Language::English,
                       LoopbackServer::Tail tail = LoopbackServer::Tail{}) {
        LoopbackServer server(answer, tail);
        host::settings().archives = server.url();
        restart(language);
        unpackArchives();
        return server.requests();
    }

    /// Unpacks anew what the game ships, from beside the content.
    void unpackShipped(Language language) {
        std::filesystem::remove_all(savedPath("Sound"));
        std::filesystem::remove_all(savedPath("texture"));
        host::settings().archives.clear();
        restart(language);
        unpackArchives();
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
    unpackShipped(Language::Japanese);
    EXPECT_EQ(startAgainst(missing, Language::Chinese), Texts{"GET /font.zip"});
    EXPECT_EQ(startAgainst(missing, Language::Japanese), Texts{});

    std::filesystem::remove_all(savedPath("Sound"));
    EXPECT_EQ(startAgainst(answer("200 OK", zipOf({"Sound/", SOUND_MARKER, "Sound/a.mp3"}))), Texts{"GET /Sound.zip"});
    EXPECT_EQ(savedFile("Sound/a.mp3"), "Sound/a.mp3");
}

TEST_F(Downloads, AMarkerIsNotAWholeArchive) {
    namespace fs = std::filesystem;
    const std::string strip = savedPath("texture/View2 4.jpg");
    const std::vector<std::tuple<std::function<void()>, std::string, std::string>> cases{
        {[&] {
             for (const auto& sound : fs::directory_iterator(savedPath("Sound"))) {
                 if (sound.path() != savedPath(SOUND_MARKER)) {
                     fs::remove(sound);
                 }
             }
         },
         "GET /Sound.zip", "Sound/"},
        {[&] { fs::remove(savedPath(SOUND_MARKER)) && fs::create_directory(savedPath(SOUND_MARKER)); },
         "GET /Sound.zip", SOUND_MARKER},
        {[&] { putSavedFile("texture/View2 4.jpg", std::string(5000, 'x')); }, "GET /texture.zip", strip},
        {[&] { fs::remove(savedPath("ending_movie.mp4")); }, "GET /texture.zip", "ending_movie.mp4"},
    };
    for (const auto& [damage, request, line] : cases) {
        SCOPED_TRACE(request + " for " + line);
        unpackShipped(Language::Japanese);
        errors.clear();
        damage();
        EXPECT_EQ(startAgainst(answer("404 Not Found", ""), Language::Japanese), Texts{request});
        EXPECT_EQ(errors.size(), 3);
        EXPECT_TRUE(logged(line));
    }
}

TEST_F(Downloads, AnArchiveWritesOnlyWhatItIsFor) {
    const Texts saves{"Condition.csv",   "Item.csv",           "settings.json", "Item.csv.next",       "Sound/Item.csv",
                      "Sound/a.mp3.tmp", "texture/x.jpg.next", "wt011.ttf",     "texture.zip.download"};
    Texts entries = saves;
    entries.insert(entries.end(), {"Sound/a.mp3", "ending_movie.mp4", SOUND_MARKER});
    startAgainst(answer("200 OK", zipOf(entries)));
    for (const std::string& name : saves) {
        EXPECT_NE(savedFile(name), name) << name;
        EXPECT_TRUE(logged("Skipped " + name)) << name;
    }
    EXPECT_EQ(savedFile("Sound/a.mp3"), "Sound/a.mp3");
    EXPECT_EQ(savedFile("ending_movie.mp4"), "ending_movie.mp4");
    EXPECT_EQ(savedFile(SOUND_MARKER), SOUND_MARKER);
}

TEST_F(Downloads, WhatIsTooLargeIsRefusedAndLogged) {
    using Limits = DownloadManager;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // Endless, or as good as.
    startAgainst(ok + "\r\n", Language::English, {.bytes = Limits::LARGEST_DOWNLOAD + (1 << 20)});
    EXPECT_TRUE(logged("larger than"));
    EXPECT_FALSE(Files::exists(savedPath("Sound.zip.download")));
    errors.clear();
    startAgainst(ok + "Content-Length: 1000000000000\r\n\r\n");
    EXPECT_EQ(errors.size(), 4);
    EXPECT_TRUE(logged("larger than"));

    const std::string tooLarge(Limits::LARGEST_ENTRY + 1, 'x');
    const std::string shrunk(2 * Limits::SMALL_ENTRY, '\0');
    startAgainst(answer("200 OK", zipOf({{"Sound/large.mp3", tooLarge},
                                         {"Sound/shrunk.mp3", shrunk},
                                         {"Sound/a.mp3", "a"},
                                         {SOUND_MARKER, "marker"}})));
    for (const char* refused : {"Sound/large.mp3", "Sound/shrunk.mp3"}) {
        EXPECT_TRUE(logged(std::string("Refused ") + refused));
        EXPECT_FALSE(Files::exists(savedPath(refused)));
    }
    EXPECT_EQ(savedFile("Sound/a.mp3"), "a");
    EXPECT_FALSE(Files::exists(savedPath(SOUND_MARKER)));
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
        EXPECT_FALSE(Files::exists(savedPath("Sound.zip.download")));
    }
}

TEST_F(Downloads, EntriesThatLeadOutsideAreSkipped) {
    // Both lead back into the writable folder, where the test can look for them.
    const std::string folder = std::filesystem::path(savedPath("")).parent_path().filename();
    startAgainst(
        answer("200 OK", zipOf({"Sound/../../" + folder + "/up", savedPath("absolute"), "Sound/a..b", SOUND_MARKER})));
    EXPECT_FALSE(Files::exists(savedPath("up")));
    EXPECT_FALSE(Files::exists(savedPath("absolute")));
    EXPECT_FALSE(Files::exists(savedPath(savedPath("absolute"))));
    EXPECT_TRUE(Files::exists(savedPath("Sound/a..b")));
    EXPECT_TRUE(Files::exists(savedPath(SOUND_MARKER)));
}

TEST_F(Downloads, TheMarkerWaitsUntilAllElseIsWritten) {
    const std::string sent = answer("200 OK", zipOf({SOUND_MARKER, "Sound/a.mp3", "Sound/b.mp3"}));
    Files::createFolder(savedPath("Sound/a.mp3.tmp"));
    startAgainst(sent);
    EXPECT_TRUE(Files::exists(savedPath("Sound/b.mp3")));
    EXPECT_FALSE(Files::exists(savedPath(SOUND_MARKER)));
    EXPECT_TRUE(logged("Sound.zip lacks " + SOUND_MARKER));

    std::filesystem::remove(savedPath("Sound/a.mp3.tmp"));
    startAgainst(sent);
    EXPECT_EQ(savedFile("Sound/a.mp3"), "Sound/a.mp3");
    EXPECT_EQ(savedFile(SOUND_MARKER), SOUND_MARKER);
}
