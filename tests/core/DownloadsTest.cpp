/*
 * Runs the unpacking and fetching of the game's archives against a loopback HTTP server that has
 * one prepared answer, then checks the requests, the files in the writable folder and the logged
 * lines. A test first brings the folder into a state, often with unpackShipped or
 * lackOnlyTheSoundMarker, and then calls startAgainst, which points the settings at the server,
 * restarts the game and unpacks. What the folder lacks at that moment decides what is requested,
 * so the preparation has to come first. The server gives the same answer to whichever archive is
 * asked for, and zipOf makes the archives to put in it.
 */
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
const std::string TUNE = std::string("Sound/") + Sounds::BGM_GAME1;
const std::string OTHER_TUNE = std::string("Sound/") + Sounds::BGM_GAME2;

// The length is that of the whole body, so a copy of the answer that is cut off at the end
// promises more bytes than it delivers.
std::string answer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class Downloads : public GameTest {
protected:
    // Keeps a proxy that is set in the environment from taking the requests meant for the loopback
    // server.
    Downloads() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Each file holds its own name.
    std::string zipOf(const Texts& entries) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string& entry : entries) {
            // A name with a slash at its end is a folder in a zip and gets no bytes.
            files.emplace_back(entry, entry.ends_with('/') ? "" : entry);
        }
        return zipOf(files);
    }

    /// Compressed, unless `stored`.
    std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files, bool stored = false) {
        zip_t* zip = zip_open(savedPath("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : files) {
            // The last argument of zip_source_buffer leaves the bytes with the caller, and libzip
            // reads them only in zip_close. So `files` has to stay alive and unchanged until then.
            const zip_int64_t index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            EXPECT_GE(index, 0);
            if (stored) {
                // A run of one letter is compressed to a tiny fraction of its size; a stored entry
                // is sent at its full size.
                zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
            }
        }
        // The file is written only here, so it can be read back only afterwards. It lies in the
        // writable folder and is removed again, so as not to be counted among the game's files.
        EXPECT_EQ(zip_close(zip), 0);
        const std::string made = savedFile("made.zip");
        std::filesystem::remove(savedPath("made.zip"));
        return made;
    }

    /// Starts the game against a server with this answer, and gives the requests that it got.
    Texts startAgainst(const std::string& answer, Language language = Language::English,
                       LoopbackServer::Tail tail = LoopbackServer::Tail{}) {
        // The server has to exist before its address goes into the settings, and its requests are
        // read before it ends with this method. The address stays in the settings after that,
        // until unpackShipped clears it or the next call replaces it.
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
        // An address from an earlier startAgainst belongs to a server that is gone.
        host::settings().archives.clear();
        restart(language);
        unpackArchives();
    }

    /// All that the game needs of the sound archive is there but its marker, so that it is fetched.
    void lackOnlyTheSoundMarker() {
        unpackShipped(Language::English);
        std::filesystem::remove(savedPath(SOUND_MARKER));
    }

    /// What the shipped sound archive holds.
    static Texts shippedSounds() {
        zip_t* zip = zip_open(engine::files().find("archives/Sound.zip").value().c_str(), ZIP_RDONLY, nullptr);
        Texts names;
        for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
            // libzip owns the name and frees it with the archive, so it is copied before
            // zip_discard, which closes the archive without writing to it.
            names.emplace_back(zip_get_name(zip, index, 0));
        }
        zip_discard(zip);
        return names;
    }

    /// The bytes of the files in the writable folder, and those that the game's archives do not hold.
    std::pair<std::uintmax_t, Texts> folderHolds() {
        const Texts sounds = shippedSounds();
        std::pair<std::uintmax_t, Texts> holds;
        for (const auto& file : std::filesystem::recursive_directory_iterator(savedPath("Sound"))) {
            // Cutting off the path of the writable folder leaves names that begin with "Sound/",
            // as the archive lists them.
            const std::string name = file.path().string().substr(savedPath("").size());
            if (file.is_regular_file()) {
                holds.first += file.file_size();
            }
            // Folders are looked up as well as files, though they add nothing to the bytes, so a
            // stray empty folder is found too.
            if (std::ranges::find(sounds, name) == sounds.end()) {
                holds.second.push_back(name);
            }
        }
        return holds;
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
    // With the shipped sounds and textures in place, a Chinese device lacks only its fonts and a
    // Japanese one lacks nothing.
    unpackShipped(Language::Japanese);
    EXPECT_EQ(startAgainst(missing, Language::Chinese), Texts{"GET /font.zip"});
    EXPECT_EQ(startAgainst(missing, Language::Japanese), Texts{});

    std::filesystem::remove_all(savedPath("Sound"));
    EXPECT_EQ(startAgainst(answer("200 OK", zipOf({"Sound/", SOUND_MARKER, TUNE}))), Texts{"GET /Sound.zip"});
    EXPECT_EQ(savedFile(TUNE), TUNE);
}

TEST_F(Downloads, AMarkerIsNotAWholeArchive) {
    namespace fs = std::filesystem;
    const std::string strip = savedPath("texture/View2 4.jpg");
    // Each case has a way to damage the folder, the one request that has to follow, and a text
    // that the log has to contain. The first leaves the marker as the only sound; the second puts
    // a folder under the marker's name; the third keeps the picture's name but fills it with 5000
    // letters. So neither a marker nor a mere name is enough to pass for a whole archive.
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
        // Every case starts from a whole folder, and the log is emptied after the unpacking, so
        // the three lines counted below come from the damaged start alone.
        unpackShipped(Language::Japanese);
        errors.clear();
        damage();
        EXPECT_EQ(startAgainst(answer("404 Not Found", ""), Language::Japanese), Texts{request});
        EXPECT_EQ(errors.size(), 3);
        EXPECT_TRUE(logged(line));
    }
}

TEST_F(Downloads, AnArchiveWritesOnlyWhatItIsFor) {
    // Nor what the game's own archive does not hold, which could fill the disk over a few starts.
    const Texts saves{"Condition.csv",        "Item.csv",    "settings.json",      "Item.csv.next",
                      "Sound/Item.csv",       TUNE + ".tmp", "texture/x.jpg.next", "wt011.ttf",
                      "texture.zip.download", "Sound/a.mp3", "Sound/deeper/",      "Sound/deeper/a.mp3"};
    Texts entries = saves;
    entries.insert(entries.end(), {TUNE, "ending_movie.mp4", SOUND_MARKER});
    lackOnlyTheSoundMarker();
    // With this picture gone, texture.zip is requested besides Sound.zip, and both requests get
    // the same entries. The movie belongs to the texture archive and would not be written for the
    // sound request.
    std::filesystem::remove(savedPath("texture/Woodbag3 4.jpg"));
    startAgainst(answer("200 OK", zipOf(entries)));
    for (const std::string& name : saves) {
        // Each entry holds its own name, so a file that reads as its name must have come out of
        // the archive. The comparison also works for names that are in the folder already, which a
        // check for existence would not.
        EXPECT_NE(savedFile(name), name) << name;
        EXPECT_TRUE(logged("Skipped " + name)) << name;
    }
    EXPECT_FALSE(Files::exists(savedPath("Sound/deeper")));
    EXPECT_EQ(savedFile(TUNE), TUNE);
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
    // Here the announced length alone is beyond the limit, and no body follows.
    startAgainst(ok + "Content-Length: 1000000000000\r\n\r\n");
    EXPECT_EQ(errors.size(), 4);
    EXPECT_TRUE(logged("larger than"));

    // One entry is a single byte over the limit. The other is twice SMALL_ENTRY in zeros, which
    // compress to almost nothing.
    const std::string tooLarge(Limits::LARGEST_ENTRY + 1, 'x');
    const std::string shrunk(2 * Limits::SMALL_ENTRY, '\0');
    const std::string large = std::string("Sound/") + Sounds::BGM_GAME3;
    const std::string small = std::string("Sound/") + Sounds::BGM_GAME4;
    lackOnlyTheSoundMarker();
    startAgainst(answer("200 OK", zipOf({{large, tooLarge}, {small, shrunk}, {TUNE, "a"}, {SOUND_MARKER, "marker"}})));
    for (const std::string& refused : {large, small}) {
        EXPECT_TRUE(logged("Refused " + refused));
        // The shipped sounds are in the folder under both names, so only the contents can show
        // that the refused entries were not written.
        EXPECT_NE(savedFile(refused).size(), tooLarge.size());
        EXPECT_NE(savedFile(refused), shrunk);
    }
    EXPECT_EQ(savedFile(TUNE), "a");
    // The marker was in the archive, but it is held back because other entries were refused, so
    // the archive still counts as missing.
    EXPECT_FALSE(Files::exists(savedPath(SOUND_MARKER)));
}

TEST_F(Downloads, AFailureIsLoggedAndWritesNothing) {
    const std::string zip = zipOf({TUNE, SOUND_MARKER});
    const std::string whole = answer("200 OK", zip);
    // The first answer has a good zip behind a bad status, the second ends 30 bytes before its
    // announced length, and the third arrives whole but is a web page. In none of them may a file
    // appear, not even the partial download.
    for (const auto& [sent, line] : {std::pair{answer("404 Not Found", zip), "ダウンロードエラー1"},
                                     {whole.substr(0, whole.size() - 30), "ダウンロードエラー2"},
                                     {answer("200 OK", "<html>Sign in</html>"), "not a zip"}}) {
        // The log is not emptied between the cases, so this makes sure that the line comes from
        // the start that follows.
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
    lackOnlyTheSoundMarker();
    startAgainst(
        answer("200 OK", zipOf({"Sound/../../" + folder + "/up", savedPath("absolute"), "Sound/a..b", SOUND_MARKER})));
    EXPECT_FALSE(Files::exists(savedPath("up")));
    EXPECT_FALSE(Files::exists(savedPath("absolute")));
    // An absolute name must not be followed, nor may it be appended to the writable folder as a
    // path below it.
    EXPECT_FALSE(Files::exists(savedPath(savedPath("absolute"))));
    // Two dots within a name do not lead anywhere, so this entry is skipped for not being among
    // the game's files, and the log has to give that reason.
    EXPECT_TRUE(logged("Skipped Sound/a..b: the game's"));
    EXPECT_TRUE(Files::exists(savedPath(SOUND_MARKER)));
}

TEST_F(Downloads, TheMarkerWaitsUntilAllElseIsWritten) {
    const std::string large = std::string("Sound/") + Sounds::BGM_GAME3;
    lackOnlyTheSoundMarker();
    // The marker is the first entry and the one that fails, 100 MiB of one letter, is the last.
    // The marker is still not written, so it has to be kept until the end, whatever its place in
    // the archive.
    startAgainst(
        answer("200 OK", zipOf({{SOUND_MARKER, "marker"}, {TUNE, "a"}, {large, std::string(100 << 20, 'x')}})));
    EXPECT_EQ(savedFile(TUNE), "a");
    EXPECT_FALSE(Files::exists(savedPath(SOUND_MARKER)));
    EXPECT_TRUE(logged("Sound.zip lacks " + SOUND_MARKER));

    // The missing marker makes this start fetch again, and now that all entries pass, the marker
    // is written too.
    startAgainst(answer("200 OK", zipOf({{SOUND_MARKER, "marker"}, {TUNE, "b"}, {large, "c"}})));
    EXPECT_EQ(savedFile(TUNE), "b");
    EXPECT_EQ(savedFile(SOUND_MARKER), "marker");
}

TEST_F(Downloads, AnArchiveOfItsMarkerAloneIsNotTrustedByTheStartThatUnpacksIt) {
    startAgainst(answer("200 OK", zipOf({SOUND_MARKER})));
    EXPECT_FALSE(DownloadManager::hasSounds());
    EXPECT_TRUE(logged("Sound.zip lacks Sound/"));
    // A marker is all that is missing.
    lackOnlyTheSoundMarker();
    // The same answer is enough this time, because the other sounds are in the folder already.
    // What counts is what the folder holds after unpacking, not what the archive brought.
    startAgainst(answer("200 OK", zipOf({SOUND_MARKER})));
    EXPECT_TRUE(DownloadManager::hasSounds());
}

TEST_F(Downloads, NoNumberOfStartsAgainstAHostileServerGrowsTheFolder) {
    // What an earlier version, or an earlier server, left.
    unpackShipped(Language::English);
    putSavedFile("Sound/left.mp3", "left");
    Files::createFolder(savedPath("Sound/deeper/still"));
    putSavedFile("Sound/deeper/still/left.mp3", "left");
    // Nothing is missing here and no address is set, so this start has no cause to fetch, yet it
    // has to remove the strays, with the nested folders.
    restart();
    unpackArchives();
    EXPECT_EQ(folderHolds().second, Texts{});
    std::filesystem::remove(savedPath(SOUND_MARKER));

    // Each start, the marker is withheld so that the next fetches again; the files of its own are new each time, and
    // the game's own are enlarged by turns.
    const Texts sounds = shippedSounds();
    constexpr std::size_t ENLARGED = 3 << 20;
    // Start 0 enlarges the sounds 0 to 35, start 1 those from 36 to 71, and so on to the end of
    // the list. That is up to 108 MiB for each turn, and since each turn takes other files, a
    // limit that looked only at a single archive would let the folder grow from start to start.
    constexpr std::size_t TURN = 36;
    for (std::size_t start = 0; start < 3; ++start) {
        std::vector<std::pair<std::string, std::string>> files;
        for (std::size_t number = 0; number < 10; ++number) {
            files.emplace_back("Sound/own" + std::to_string(start) + "-" + std::to_string(number),
                               std::string(1 << 20, 'x'));
        }
        for (std::size_t index = start * TURN; index < std::min(sounds.size(), (start + 1) * TURN); ++index) {
            if (sounds[index] != SOUND_MARKER) {
                files.emplace_back(sounds[index], std::string(ENLARGED, 'x'));
            }
        }
        startAgainst(answer("200 OK", zipOf(files, true)));
        const auto [bytes, unknown] = folderHolds();
        EXPECT_EQ(unknown, Texts{}) << "start " << start;
        EXPECT_LE(bytes, DownloadManager::LARGEST_UNPACKED) << "start " << start;
    }
    // Shows that the limit was really reached; otherwise the checks above could hold because too
    // little was sent.
    EXPECT_TRUE(logged("Refused Sound/"));
}
