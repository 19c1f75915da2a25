/*
 * Runs the real game twice on a scratch folder, with a symbolic link and then a named pipe in the
 * place where it keeps its window's size, and checks that it neither writes through the one nor
 * hangs on the other.
 */
#include "desktop/Game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contentOf(const fs::path& file) {
    std::stringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
}

class DataFolder : public testing::Test {
protected:
    DataFolder() { fs::create_directories(data_); }
    ~DataFolder() override { fs::remove_all(folder_); }

    const fs::path folder_ = fs::temp_directory_path() / ("tressolin-data-folder-" + std::to_string(getpid()));
    const fs::path data_ = folder_ / "data";
};

TEST_F(DataFolder, TheWindowsSizeIsKeptInAFileOfItsOwnNeverThroughALinkOrAPipe) {
    const fs::path place = data_ / "window.txt";
    const fs::path outside = folder_ / "outside.txt";
    std::ofstream(outside) << "the player's own\n";
    fs::create_symlink(outside, place);
    {
        Game game(folder_, "");
        ASSERT_TRUE(game.logs("The first frame is shown"));
        EXPECT_LT(game.terminate(), 10s);
    }
    EXPECT_EQ(contentOf(outside), "the player's own\n");
    // symlink_status does not follow links, so a link still in place fails here even though its
    // target is a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place)));
    EXPECT_FALSE(contentOf(place).empty());

    // It would wait for a writer that never comes.
    fs::remove(place);
    ASSERT_EQ(mkfifo(place.c_str(), 0644), 0);
    // The game appends to its log, so the first run's line would otherwise answer for the second.
    fs::remove(folder_ / "log");
    Game game(folder_, "");
    EXPECT_TRUE(game.logs("The first frame is shown"));
}

} // namespace
