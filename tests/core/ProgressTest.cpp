/*
 * Checks how progress flags choose the hint and the item pictures, and which of them the two
 * resets clear. Tests write their own hint table or set a whole range of flags, act through the
 * managers, and restart the game where a result has to come from the saved files. A reset for the
 * evening clears part of the ids, while a new game brings the tables back to what was shipped.
 */
#include "core/Progress.h"
#include "FakeScenes.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/KeptState.h"
#include "core/ProgressManager.h"

namespace {

class Progress : public SceneTest {
protected:
    static ProgressManager& progress() { return *ProgressManager::getInstance(); }
    static Item item(Items type) { return ItemManager::getInstance()->getItem(type); }
    // value() throws when there is no hint, so a test that expects none has to look elsewhere.
    static int currentHint() { return progress().getHint().value().getHintId(); }

    /// A Chinese device with fonts and no chosen script reads "Hint_.csv", which no shipped table overrules.
    void useHints(const std::string& rows) {
        restart(engine::Language::Chinese);
        putSavedFile("ZCOOLQingKeHuangYou-Regular.ttf", "font");
        putSavedFile("wt011.ttf", "font");
        putSavedFile("Hint_.csv", "id,text,conditionId,conditionKey,isOpen\n" + rows);
    }

    static void finishEverything() {
        // Walks plain numbers rather than names, so that rows without a name are set too and a
        // reset cannot miss them unnoticed.
        for (int id = 1001; id <= 1210; ++id) {
            item(static_cast<Items>(id)).obtainItem();
            item(static_cast<Items>(id)).use();
        }
        for (int id = 2001; id <= 2240; ++id) {
            progress().getCondition(static_cast<Conditions>(id)).complate();
        }
        progress().getHint()->releaseHint();
        KeptState::keepStored("Screen", "eveningResult", Lifetime::EveningOrGame);
        KeptState::keepStored("Screen", "gameResult", Lifetime::Game);
        engine::store().setBool("eveningResult", true);
        engine::store().setBool("gameResult", true);
        GameManager::getInstance()->isKettleOnHeater = true;
        // Obtaining an item changes memory alone, so the flags are written here for the restart
        // that follows a reset.
        CsvManager::getInstance()->saveAll();
    }
};

} // namespace

TEST_F(Progress, TheCurrentHintIsTheFirstThatNothingMakesObsolete) {
    // Row 3304 comes first but is passed over, and so is 3002, which has no condition. Either
    // condition of 3000 makes it obsolete, so opening it is enough. Wiper is 1005: getting it ends
    // 3001, and using it ends 3003 despite the space before the id. Row 3004 has two ids but one
    // key, and one completed condition ends it.
    useHints("3304,prefix,1130,isGet,0\n"
             "3000,nudge,3000|1005,isOpen|isGet,0\n"
             "3001,get it,1005,isGet,0\n"
             "3002,never,,,0\n"
             "3003,use it, 1005,isUse,0\n"
             "3004,a key is missing,2043|2044,isComplate,0\n"
             "3005,last,2016,isComplate,0\n");
    EXPECT_EQ(currentHint(), 3000);
    progress().getHint()->releaseHint();
    EXPECT_EQ(currentHint(), 3001);
    item(Items::Wiper).obtainItem();
    EXPECT_EQ(currentHint(), 3003);
    item(Items::Wiper).use();
    EXPECT_EQ(currentHint(), 3004);
    complete(Conditions::IceArrived);
    EXPECT_EQ(currentHint(), 3005);
    complete(Conditions::Stage1Left);
    // Stage1Left is 2016, the condition of 3005, yet the last hint stays because no other follows
    // it.
    EXPECT_EQ(currentHint(), 3005);
}

TEST_F(Progress, HelpGoesToTheMiniGameOrElseOpensTheHint) {
    useHints("3000,nudge,3000,isOpen,0\n3001,answer,1001,isGet,0");
    enter(SceneType::Title);
    // Without a play scene this must do nothing. Had it opened a hint, the list below would start
    // with 3001.
    progress().provideIncentive();

    FakePlayScene& scene = enterPlay();
    scene.gameCanHelp = true;
    progress().provideIncentive();
    EXPECT_EQ(scene.gameHelped, 1);
    scene.gameCanHelp = false;
    progress().provideIncentive();
    EXPECT_EQ(scene.hints, std::vector{3000});

    restart(engine::Language::Chinese);
    // Opening 3000 was saved, so the next hint is current after a restart.
    EXPECT_EQ(currentHint(), 3001);
}

TEST_F(Progress, ATableWithoutHintsGivesNoHelp) {
    useHints("3304,prefix,1130,isGet,0");
    const FakePlayScene& scene = enterPlay();
    progress().provideIncentive();
    EXPECT_TRUE(scene.hints.empty());
}

TEST_F(Progress, ANewGameClearsEveryFlagButKeepsTheSettings) {
    finishEverything();
    // A setting rather than a flag, and not the default, so that a reset that touched it would
    // show.
    DataManager::getInstance()->saveBgmVolume(0);
    progress().resetAllData();
    EXPECT_FALSE(GameManager::getInstance()->isKettleOnHeater);
    restart();
    for (const char* table : {"Item.csv", "Condition.csv", "Hint_English.csv"}) {
        EXPECT_EQ(savedFile(table), shippedFile(table));
    }
    EXPECT_FALSE(engine::store().getBool("eveningResult"));
    EXPECT_FALSE(engine::store().getBool("gameResult"));
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
}

// The numbers that the evening's declarations must come to, rows that no code names included.
TEST_F(Progress, TheEveningResetClearsTheIdsOfTheEveningAndItsResults) {
    finishEverything();
    progress().resetGingerBread();
    restart();
    for (int id = 1001; id <= 1210; ++id) {
        // Items 1105 to 1166 and 1201 to 1210 belong to the evening. 1104, 1167 and 1200 are the
        // neighbours that must survive.
        const bool kept = id < 1105 || (id > 1166 && id <= 1200);
        EXPECT_EQ(got(static_cast<Items>(id)), kept) << id;
        EXPECT_EQ(used(static_cast<Items>(id)), kept) << id;
    }
    for (int id = 2001; id <= 2240; ++id) {
        // The evening's conditions are 2003 alone and 2201 to 2240.
        EXPECT_EQ(done(static_cast<Conditions>(id)), id != 2003 && id <= 2200) << id;
    }
    EXPECT_FALSE(engine::store().getBool("eveningResult"));
    EXPECT_TRUE(engine::store().getBool("gameResult"));
    EXPECT_FALSE(GameManager::getInstance()->isKettleOnHeater);
}

TEST_F(Progress, EachResetClearsWhatScreensKeepUntilIt) {
    int& game = KeptState::keep("Screen", "game", Lifetime::Game, 1);
    int& evening = KeptState::keep("Screen", "evening", Lifetime::Evening, 2);
    int& process = KeptState::keep("Screen", "process", Lifetime::Process, 3);
    int& both = KeptState::keep("Screen", "both", Lifetime::EveningOrGame, 4);
    // A second call gives the same variable and ignores its new initial value, 10. Asking for the
    // same name with another lifetime or type throws.
    EXPECT_EQ(&KeptState::keep("Screen", "game", Lifetime::Game, 10), &game);
    EXPECT_EQ(game, 1);
    EXPECT_THROW(KeptState::keep("Screen", "game", Lifetime::Evening, 1), std::logic_error);
    EXPECT_THROW(KeptState::keep("Screen", "game", Lifetime::Game, 1.0), std::logic_error);

    game = evening = process = both = 0;
    progress().resetGingerBread();
    // The evening reset puts back 2 and 4, the initial values of the two that end with an evening,
    // and leaves the zeros in the others.
    EXPECT_EQ(std::tuple(game, evening, process, both), std::tuple(0, 2, 0, 4));
    evening = both = 0;
    progress().resetAllData();
    // A new game restores game and both, but not evening, which ends with the evening reset alone.
    EXPECT_EQ(std::tuple(game, evening, process, both), std::tuple(1, 0, 0, 4));
}

TEST_F(Progress, PicturesFollowProgress) {
    const auto picture = [](Items type) { return ItemManager::getInstance()->getItemFileName(type); };
    EXPECT_EQ(picture(Items::None), "ERROR");
    EXPECT_EQ(picture(static_cast<Items>(1119)), "aaaaaaaaaa");

    EXPECT_EQ(picture(Items::Phone), "Phone_locked.png");
    complete(Conditions::PhoneUnlocked);
    EXPECT_EQ(picture(Items::Phone), "Phone_clock.png");

    item(Items::PowerBank).use();
    EXPECT_EQ(picture(Items::MorningPhone), "Phone_mail.png");
    complete(Conditions::MailAnswered);
    EXPECT_EQ(picture(Items::MorningPhone), "Phone_mail2.png");

    complete(Conditions::CupScanned);
    EXPECT_EQ(picture(Items::EveningPhone), "Phone.png");
    item(Items::EveningCardKey).obtainItem();
    EXPECT_EQ(picture(Items::EveningPhone), "Phone_web.png");

    ItemManager::setChordSource([] { return 1; });
    EXPECT_EQ(picture(Items::Tuner), "Tuner2.png");
    // Taking the source away brings back the plain picture, and leaves no source behind for later
    // tests.
    ItemManager::setChordSource(nullptr);
    EXPECT_EQ(picture(Items::Tuner), "Tuner.png");
}

TEST(Names, LeadToTheirIds) {
    EXPECT_EQ(itemByName("TutorialBit"), static_cast<Items>(1168));
    EXPECT_EQ(conditionByName("Stage1Left"), static_cast<Conditions>(2016));
    // Items and conditions are looked up apart, so the name of a condition finds no item.
    EXPECT_FALSE(itemByName("Stage1Left"));
}
