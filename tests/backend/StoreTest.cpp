/*
 * Checks that saved values survive a restart, that an unreadable save is moved aside, and that a
 * failed write leaves the old file whole. Values are set through the fixture's store() or a
 * separate Store on a saved path, and flush() or restart() comes before they are read back from
 * disk. The size of errors shows how often a fault was logged.
 */
#include "support/GameTest.h"

#include <filesystem>

namespace {

using namespace engine;
using Stored = GameTest;

TEST_F(Stored, ValuesOutliveTheGame) {
    store().setBool("flag", true);
    store().setInt("count", -7);
    store().setString("text", "温泉\n\"");
    restart();
    EXPECT_TRUE(store().getBool("flag"));
    EXPECT_EQ(store().getInt("count"), -7);
    EXPECT_EQ(store().getString("text"), "温泉\n\"");
    // A value of another type reads as 0, as a missing one does.
    EXPECT_EQ(store().getInt("text"), 0);
}

TEST_F(Stored, AnUnreadableFileIsSetAsideOnce) {
    putSavedFile("cut.json", R"({"count": 1)");
    Store(savedPath("cut.json")).flush();
    EXPECT_EQ(Store(savedPath("cut.json")).getInt("count"), 0);
    EXPECT_EQ(savedFile("cut.json.damaged"), R"({"count": 1)");
    EXPECT_EQ(errors.size(), 1U);

    // Neither a link that leads nowhere nor what a link leads to is written.
    std::filesystem::create_symlink(savedPath("gone"), savedPath("link.json"));
    std::filesystem::create_symlink(savedPath("outside"), savedPath("link.json.tmp"));
    Store linked(savedPath("link.json"));
    linked.setInt("count", 2);
    linked.flush();
    EXPECT_EQ(std::filesystem::read_symlink(savedPath("link.json.damaged")), savedPath("gone"));
    EXPECT_FALSE(std::filesystem::exists(savedPath("outside")));
    EXPECT_EQ(Store(savedPath("link.json")).getInt("count"), 2);
    EXPECT_EQ(errors.size(), 2U);
}

TEST_F(Stored, AFailedWriteKeepsTheOldFileIsLoggedOnceAndIsTriedAgainAtTheEnd) {
    store().setInt("count", 1);
    store().flush();
    // A folder under the temporary name makes the write fail, so the file must still hold 1.
    Files::createFolder(savedPath(Store::FILE_NAME) + ".tmp");
    store().setInt("count", 2);
    wait(1);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(Store(savedPath(Store::FILE_NAME)).getInt("count"), 1);

    // The last save, as the game ends, tries again.
    std::filesystem::remove(savedPath(Store::FILE_NAME) + ".tmp");
    errors.clear();
    restart();
    EXPECT_EQ(store().getInt("count"), 2);
}

} // namespace
