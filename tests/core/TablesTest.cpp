/*
 * Checks how tables are read, mended and saved, mostly by putting files into the save folder and
 * looking at flags, logged errors and files afterwards. A save goes through temporary files, so
 * that a failure leaves the old table. A damaged table is moved aside under the ending ".damaged"
 * and rebuilt from its last good copy, its own sound rows, the shipped table or what other flags
 * prove. Tables are read when first asked for, so a test calls restart() before it changes a file
 * that was already loaded.
 */
#include "core/Common.h"
#include "core/CsvManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "support/GameTest.h"

#include <filesystem>

using Ombrik::Common::replaceString;

namespace {

class Tables : public GameTest {
protected:
    static CsvManager& store() { return *CsvManager::getInstance(); }
};

} // namespace

TEST_F(Tables, KeepTheirFormat) {
    // Holds Windows line ends, an escaped line break, a cell beyond the header, the id 1 twice and
    // a row that is too short.
    putSavedFile("Own.csv", "id,a,b\r\n1,x\\ny,2|3,extra\r\n1,twin,\r\n2\r\n");
    CsvData& table = *store().getCsvData("Own.csv");
    EXPECT_EQ(table.getByID("1")["a"], "x\ny");
    EXPECT_EQ(table.getByID("2")["b"], "");
    // Ids are compared as text, so "01" is not "1".
    EXPECT_TRUE(table.getByID("01").empty());
    // The empty entry comes from the line end after the last row.
    EXPECT_EQ(table.getValues("id"), (std::vector<std::string>{"1", "1", "2", ""}));

    table.setValue("1", "b", "new");
    table.setValue("2", "b", "no such cell");
    table.setValue("9", "b", "no such row");
    table.setValue("1", "c", "no such column");
    store().saveAll();
    // The first of the two rows with id 1 took the new value, and the other three changes found no
    // cell and did nothing. The extra cell and the short row are kept, while the line ends become
    // plain ones.
    EXPECT_EQ(savedFile("Own.csv"), "id,a,b\n1,x\\ny,new,extra\n1,twin,\n2\n");
    EXPECT_EQ(savedFile("Hint_Japanese.csv"), shippedFile("Hint_Japanese.csv"));
}

TEST_F(Tables, ProgressOutlivesARestartOnceItIsSaved) {
    complete(Conditions::IceArrived);
    // Changed after the save that complete() makes, so it is held in memory but lost in the
    // restart.
    ItemManager::getInstance()->getItem(Items::Wiper).obtainItem();
    EXPECT_TRUE(held(Items::Wiper));
    restart();
    EXPECT_TRUE(done(Conditions::IceArrived));
    EXPECT_FALSE(got(Items::Wiper));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Tables, AFailedSaveKeepsTheOldFileAndTheNextSaveCatchesUp) {
    complete(Conditions::CallMade);
    const std::string before = savedFile("Condition.csv");
    // A directory in the place of the temporary file makes the save fail before it can touch the
    // table.
    std::filesystem::create_directory(savedPath("Condition.csv.tmp"));
    complete(Conditions::IceArrived);
    EXPECT_EQ(savedFile("Condition.csv"), before);
    EXPECT_EQ(errors.size(), 1);

    std::filesystem::remove(savedPath("Condition.csv.tmp"));
    // The flag was still waiting in memory, so a plain save is enough to catch up.
    store().saveAll();
    restart();
    EXPECT_TRUE(done(Conditions::IceArrived));
}

TEST_F(Tables, AStepThatChangesBothIsSavedWholeOrNotAtAll) {
    const auto step = [] {
        ItemManager::getInstance()->getItem(Items::Wiper).obtainItem();
        complete(Conditions::IceArrived);
    };
    // Blocks the item table's waiting file, so the condition must not be saved either. Otherwise
    // the game would know the step but lack the item.
    std::filesystem::create_directory(savedPath("Item.csv.next"));
    step();
    std::filesystem::remove(savedPath("Item.csv.next"));
    restart();
    EXPECT_FALSE(done(Conditions::IceArrived));
    EXPECT_FALSE(got(Items::Wiper));

    step();
    restart();
    // As after a stop between the two files.
    std::filesystem::rename(savedPath("Item.csv"), savedPath("Item.csv.next"));
    EXPECT_TRUE(done(Conditions::IceArrived));
    EXPECT_TRUE(got(Items::Wiper));
}

TEST_F(Tables, ASaveNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    putSavedFile("outside", "not the game's");
    for (const char* temporary : {"Condition.csv.tmp", "Condition.csv.next", "Item.csv.next"}) {
        // Opening one of these names for writing would follow the link and overwrite the outside
        // file.
        fs::create_symlink(savedPath("outside"), savedPath(temporary));
    }
    complete(Conditions::CallMade);
    ItemManager::getInstance()->getItem(Items::Wiper).obtainItem();
    complete(Conditions::IceArrived);
    EXPECT_EQ(savedFile("outside"), "not the game's");
    EXPECT_TRUE(errors.empty());

    // A damaged table that is a link is moved aside whole, and what it leads to stays as it was.
    restart();
    fs::remove(savedPath("Item.csv"));
    fs::create_symlink(savedPath("outside"), savedPath("Item.csv"));
    EXPECT_TRUE(got(Items::Wiper)) << "from the last good copy";
    EXPECT_TRUE(done(Conditions::IceArrived));
    EXPECT_EQ(savedFile("outside"), "not the game's");
    EXPECT_TRUE(fs::is_symlink(savedPath("Item.csv.damaged")));
    EXPECT_FALSE(fs::is_symlink(savedPath("Item.csv")));
}

TEST_F(Tables, ATableThatLeadsNowhereIsLoggedAndKeptAside) {
    // The link has no target, which must not pass for a table that was never saved: it gives one
    // error, and the link itself is moved.
    std::filesystem::create_symlink(savedPath("gone"), savedPath("Condition.csv"));
    EXPECT_FALSE(done(Conditions::TutorialDone));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(std::filesystem::read_symlink(savedPath("Condition.csv.damaged")), savedPath("gone"));
}

TEST_F(Tables, AnUnchangedTableIsNotWrittenAgain) {
    // Gives the table a first save, so that the second call has nothing to change.
    complete(Conditions::CallMade);
    restart();
    // A save replaces the file, which would part it from this second name.
    std::filesystem::create_hard_link(savedPath("Condition.csv"), savedPath("twin"));
    complete(Conditions::CallMade);
    // Still 2, so the file was not replaced. A replaced table would leave the twin alone with a
    // count of 1.
    EXPECT_EQ(std::filesystem::hard_link_count(savedPath("twin")), 2);
}

TEST_F(Tables, BatchesSaveOnceAtTheEndOfTheOutermost) {
    {
        const CsvManager::Batch outer;
        {
            const CsvManager::Batch inner;
            complete(Conditions::CallMade);
        }
        // The inner batch has ended, yet nothing is written, because the outer one is still open.
        EXPECT_EQ(savedFile("Condition.csv"), "");
    }
    restart();
    EXPECT_TRUE(done(Conditions::CallMade));
}

TEST_F(Tables, AnEmptyCopyCountsAsMissing) {
    putSavedFile("Item.csv", "");
    putSavedFile("Condition.csv", "");
    EXPECT_FALSE(got(Items::Bonus10));
    EXPECT_FALSE(done(Conditions::GameCleared));
    // One for each table: an empty file is reported, whereas a table that was not there yet gives
    // no error.
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(Tables, ADamagedCopyIsSetAsideAndKeepsItsSoundRows) {
    // Row 1001 has both flags set, so its survival shows that sound rows are kept and not just
    // replaced by shipped ones.
    const std::string sound = replaceString(shippedFile("Item.csv"), "1001,0,0", "1001,1,1");
    const size_t third = sound.find("1003,");
    // The first three cut the file before row 1003, inside its id, and after its first flag. Then
    // come zero bytes, a lost row, a flag that is no number and a broken header. The last three
    // are too big or too wide.
    const std::vector<std::string> cases{
        sound.substr(0, third),
        sound.substr(0, third + 2),
        sound.substr(0, third + 7),
        sound.substr(0, third) + std::string(500, '\0'),
        replaceString(sound, "1003,0,0\n", ""),
        replaceString(sound, "1003,0,0", "1003,x,0"),
        replaceString(sound, "isGet", "is?et"),
        // Far larger than the game writes it, or with more cells than the header.
        sound + std::string(10 << 20, ','),
        sound + "\n" + replaceString(sound, "\n", ",,\n"),
        replaceString(sound, "1003,0,0", "1003,0,0,0"),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(&damaged - cases.data());
        // Drops the loaded table, so that the damaged file written below is the one that is read.
        restart();
        errors.clear();
        putSavedFile("Item.csv", damaged);
        EXPECT_TRUE(used(Items::Sponge));
        EXPECT_FALSE(got(Items::Mirror));
        EXPECT_FALSE(got(Items::Bonus10));
        EXPECT_EQ(errors.size(), 1);
        // The mended table is written back at once, and the damaged bytes are kept beside it
        // unchanged.
        EXPECT_EQ(savedFile("Item.csv"), sound);
        EXPECT_EQ(savedFile("Item.csv.damaged"), damaged);
        std::filesystem::remove(savedPath("Item.csv.damaged"));
    }
}

TEST_F(Tables, ASavedTableWithoutFlagsWinsOverTheShippedOne) {
    putSavedFile("PanelGame.csv", "id,tiles\n1,3|2|1");
    // Different from a damaged table: it reads well, so it is used as it stands and nothing is
    // logged.
    EXPECT_EQ(store().getCsvData("PanelGame.csv")->getByID("1")["tiles"], "3|2|1");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Tables, DamagedConditionsHintsAndLevelsAreMendedToo) {
    putSavedFile("shipped/Levels.csv", "id,tiles\n1,1|2|3\n2,4|5|6");
    // Makes the folder count as shipped files, which gives Levels.csv something to be mended from.
    engine::files().addSearchPath(savedPath("shipped"));
    // The second row breaks off after "4|", so its tiles have to come from the shipped table.
    putSavedFile("Levels.csv", "id,tiles\n1,1|2|3\n2,4|");
    putSavedFile("Condition.csv", "id,isComplate\n2001,1\n2002,");
    putSavedFile("Hint_English.csv", shippedFile("Hint_English.csv").substr(0, 60));

    EXPECT_EQ(store().getCsvData("Levels.csv")->getByID("2")["tiles"], "4|5|6");
    // Row 2001 was whole and keeps its flag, while the row cut off after it falls back to the
    // shipped one.
    EXPECT_TRUE(done(Conditions::TutorialDone));
    EXPECT_FALSE(done(Conditions::GameCleared));
    const CsvData shipped("", shippedFile("Hint_English.csv"));
    EXPECT_EQ(ProgressManager::getInstance()->getHint().value().getHintText(), shipped.cell(0, "text"));
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(Tables, AnUpdateBringsItsHintsAndKeepsWhichWereOpened) {
    putSavedFile("Hint_English.csv", "id,text,conditionId,conditionKey,isOpen\n"
                                     "3000,An older wording.,1002,isUse,1\n"
                                     "3001,Not opened.,1001,isGet,0\n"
                                     "3999,Dropped since.,1001,isGet,1\n");
    store().getCsvData("Hint_English.csv")->save();

    // Texts and rows come from the shipped table, and just the opened flag of 3000 is carried
    // over. Row 3999 goes, along with its flag. The expected table is saved as well, so that both
    // sides are compared in the written form.
    CsvData expected("Expected.csv", shippedFile("Hint_English.csv"));
    expected.setValue("3000", "isOpen", "1");
    expected.save();
    EXPECT_EQ(savedFile("Hint_English.csv"), savedFile("Expected.csv"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Tables, ADamagedWaitingItemTableLeavesTheOneBeforeIt) {
    ItemManager::getInstance()->getItem(Items::Wiper).obtainItem();
    complete(Conditions::IceArrived);
    restart();
    // Nothing else that is good is left to restore it from.
    std::filesystem::remove(savedPath("Item.csv.good"));
    const std::string damaged = savedFile("Item.csv").substr(0, 40);
    // A waiting table would normally replace Item.csv. As it is cut short, it has to be set aside
    // and the table before it used.
    putSavedFile("Item.csv.next", damaged);
    EXPECT_TRUE(got(Items::Wiper));
    EXPECT_TRUE(done(Conditions::IceArrived));
    EXPECT_FALSE(std::filesystem::exists(savedPath("Item.csv.next")));
    EXPECT_EQ(savedFile("Item.csv.next.damaged"), damaged);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(Tables, ADamagedTableIsRestoredFromItsLastGoodCopy) {
    // The last row, and an item that is spent: a rebuilt table without them leaves a game that cannot be won.
    ItemManager::getInstance()->getItem(Items::Wiper).obtainItem();
    ItemManager::getInstance()->getItem(Items::Wiper).use();
    complete(Conditions::EveningAirconStarted);
    store().getCsvData("Hint_English.csv")->setValue("3000", "isOpen", "1");
    store().saveAll();
    const auto damages = std::to_array<std::pair<const char*, std::function<std::string(std::string)>>>({
        {"cut off", [](std::string bytes) { return bytes.substr(0, bytes.size() / 3); }},
        {"its last flag garbled",
         [](std::string bytes) {
             // Finds the last flag that is set. In a file that ends with ",1" it is the final
             // byte, and otherwise the byte after the comma in the last ",1" before a line end.
             const std::size_t flag = bytes.ends_with(",1") ? bytes.size() - 1 : bytes.rfind(",1\n") + 1;
             return bytes.replace(flag, 1, "?");
         }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"its header garbled", [](std::string bytes) { return replaceString(bytes, "id,", "i?,"); }},
    });
    for (const auto& [what, damage] : damages) {
        // Damages one table at a time, twelve rounds in all. The table must come back byte for
        // byte, so each round starts from the same state.
        for (const char* table : {"Item.csv", "Condition.csv", "Hint_English.csv"}) {
            SCOPED_TRACE(std::string(what) + " " + table);
            restart();
            errors.clear();
            const std::string whole = savedFile(table);
            putSavedFile(table, damage(whole));
            EXPECT_TRUE(used(Items::Wiper));
            EXPECT_TRUE(got(Items::Wiper));
            EXPECT_TRUE(done(Conditions::EveningAirconStarted));
            EXPECT_FALSE(done(Conditions::GameCleared));
            EXPECT_EQ(store().getCsvData("Hint_English.csv")->getByID("3000")["isOpen"], "1");
            EXPECT_EQ(errors.size(), 1);
            EXPECT_EQ(savedFile(table), whole);
        }
    }

    // A damaged good copy is no help, and grants nothing.
    restart();
    // The good copy claims that 2001 is done but has a line with too many cells, so it is refused
    // whole and its flag does not count.
    putSavedFile("Condition.csv.good", replaceString(savedFile("Condition.csv"), "2001,0", "2001,1\n,,,"));
    // Row 2240 was the one trace of EveningAirconStarted, so with its flag garbled the condition
    // counts as not done.
    putSavedFile("Condition.csv", replaceString(savedFile("Condition.csv"), "2240,1", "2240,?"));
    EXPECT_FALSE(done(Conditions::EveningAirconStarted));
    EXPECT_FALSE(done(Conditions::TutorialDone));
}

TEST_F(Tables, WhereNothingGoodIsLeftTheOtherFlagsTellWhatWasDone) {
    const auto set = [](std::string table, const std::vector<std::pair<std::string, std::string>>& rows) {
        for (const auto& [from, to] : rows) {
            // The line end is part of the search, so a row is replaced only where it ends right
            // after the given cells.
            table = replaceString(table, from + "\n", to + "\n");
        }
        return table;
    };
    // Each damaged row is a step that another flag proves, but for the drawer that was never opened.
    putSavedFile("Condition.csv", set(shippedFile("Condition.csv"), {{"2022,0", "2022,?"},
                                                                     {"2023,0", "2023,1"},
                                                                     {"2016,0", "20?6"},
                                                                     {"2017,0", "2017,1"},
                                                                     {"2012,0", ""},
                                                                     {"2015,0", "2015,1"},
                                                                     {"2030,0", "2030,?"},
                                                                     {"2100,0", "2100,x"}}));
    // An item that was used must have been obtained, so 1005 gets its missing flag. Nothing proves
    // 1006, so it is not granted.
    putSavedFile("Item.csv", set(shippedFile("Item.csv"), {{"1005,0,0", "1005,0,1"}, {"1006,0,0", "1006,?,0"}}));
    EXPECT_TRUE(done(Conditions::TvDrawerUnlocked));
    EXPECT_TRUE(done(Conditions::Stage1Left));
    EXPECT_TRUE(done(Conditions::HexagonRulesSeen));
    EXPECT_FALSE(done(Conditions::BedLeftDrawerUnlocked));
    EXPECT_FALSE(done(Conditions::StarLineRulesSeen));
    EXPECT_FALSE(done(Conditions::Stage3Left));
    EXPECT_TRUE(got(Items::Wiper));
    EXPECT_FALSE(got(Items::Binoculars));
    EXPECT_EQ(errors.size(), 2);
}
