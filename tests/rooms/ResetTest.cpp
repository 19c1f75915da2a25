/*
 * Checks how far the two resets of ProgressManager reach: resetGingerBread, which takes back the
 * evening, and resetAllData, which takes back the game. The tests bring state away from its
 * beginning, run a reset and then look both at what must be gone and at what must have stayed.
 * They cover the screens' kept state, items, conditions, stored mini-game results and the kettle.
 * The last test reads the sources instead, since state kept outside KeptState would be missed by
 * the test that goes through its entries.
 */
#include "app/Screens.h"
#include "app/Wiring.h"
#include "core/GameManager.h"
#include "core/KeptState.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "rooms/views01_04/AmenityBox4.h"
#include "rooms/views01_04/Bookshelf3.h"
#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ResetTest : public GameTest {
protected:
    ResetTest() { wireGame(); }

    static ProgressManager& progress() { return *ProgressManager::getInstance(); }
};

/// What is kept as a static outside the home: declarations up to their first ";" or "{", that are not constant, not
/// functions, and not a view onto the home or a declaration of what is kept there.
std::vector<std::string> staticsIn(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string source = text.str();
    std::vector<std::string> found;
    for (std::size_t at = source.find("static"); at != std::string::npos; at = source.find("static", at + 1)) {
        // The blank after the word rules out static_cast and static_assert, and the look at the
        // character before it rules out words that merely end in "static". Reading at + 6 stays
        // within bounds even at the end of the text, where a string yields a null character.
        const bool word = (at == 0 || !std::isalnum(source[at - 1])) && source[at + 6] == ' ';
        const std::string declaration = source.substr(at, source.find_first_of(";{", at) - at);
        // The part before "=" decides whether this is a function: "static int f()" has its
        // parenthesis there and is passed over, while "static int n = f()" has it behind and is
        // still reported.
        const std::string head = declaration.substr(0, declaration.find('='));
        if (word && !declaration.starts_with("static constexpr") && !declaration.starts_with("static const ") &&
            head.find('(') == std::string::npos && declaration.find("kept(") == std::string::npos &&
            declaration.find("keptResults(") == std::string::npos) {
            found.push_back(file.filename().string() + ": " + declaration);
        }
    }
    return found;
}

// Takes the table by value, so the declared one keeps its order. The search by neighbours in the
// evening's test relies on ascending ids.
template <class Id, std::size_t N>
std::array<Declared<Id>, N> sortedById(std::array<Declared<Id>, N> declared) {
    std::ranges::sort(declared, {}, &Declared<Id>::id);
    return declared;
}

} // namespace

TEST_F(ResetTest, ANewGamePutsTheScrewsBack) {
    AmenityBox4::currentScrewFlgs.fill(false);
    progress().resetAllData();
    EXPECT_EQ(AmenityBox4::currentScrewFlgs, (std::array{true, true, true, true}));
}

TEST_F(ResetTest, OnlyTheEveningsResetForgetsTheOrderOfTheBooks) {
    Bookshelf3::keepOrder({1, 0});
    progress().resetAllData();
    EXPECT_EQ(Bookshelf3::keptOrder().size(), 2U);
    progress().resetGingerBread();
    EXPECT_TRUE(Bookshelf3::keptOrder().empty());
}

TEST_F(ResetTest, EachResetClearsWhatEveryScreenKeepsForAsLongAsItLasts) {
    const auto& entries = KeptState::entries();
    // Lower bounds only, so that new screens may join; they keep the loops below from passing over
    // an empty or half-filled list.
    const auto withLifetime = [&](Lifetime lifetime) {
        return std::ranges::count(entries, lifetime, [](const auto& entry) { return entry->lifetime; });
    };
    // The locks, the bookshelf and the amenity box.
    EXPECT_GE(withLifetime(Lifetime::Process), 10);
    EXPECT_GE(withLifetime(Lifetime::Evening), 1);
    EXPECT_GE(withLifetime(Lifetime::Game), 1);

    const std::vector<std::string> screens = Screens::names();
    progress().resetAllData();
    for (const auto& [reset, cleared] : {std::pair{&ProgressManager::resetGingerBread, Lifetime::Evening},
                                         std::pair{&ProgressManager::resetAllData, Lifetime::Game}}) {
        // Every entry is varied before the one reset runs, so a reset that clears too much is
        // caught as well as one that clears too little. An entry that vary() leaves initial would
        // prove nothing, hence the ASSERT.
        for (const auto& entry : entries) {
            entry->vary();
            ASSERT_FALSE(entry->isInitial()) << entry->screen << " " << entry->key;
        }
        (progress().*reset)();
        for (const auto& entry : entries) {
            // Both directions are checked at once: an entry must be initial exactly if its
            // lifetime ends with the one cleared.
            EXPECT_EQ(entry->isInitial(), KeptState::endsWith(entry->lifetime, cleared))
                << entry->screen << " " << entry->key;
            EXPECT_TRUE(std::ranges::count(screens, entry->screen) == 1) << entry->screen << " is no screen";
            // Puts back what the reset rightly left varied, so that the next round does not start
            // from it.
            entry->reset();
        }
    }
}

TEST_F(ResetTest, TheEveningResetClearsOnlyTheEvening) {
    // What each id says of its stage where it is declared; a row that no code names goes with the ids around it.
    const auto evenings = [](const auto& sorted, int id) {
        // Finds the first declared id that is not below the one asked for. With 10 and 14
        // declared, asking for 12 finds 14 here and 10 below it, and 12 counts as the evening's
        // only if both of them do.
        const auto above =
            std::ranges::find_if(sorted, [id](const auto& one) { return static_cast<int>(one.id) >= id; });
        // An id past the last declared one, or before the first, has a neighbour on one side only
        // and counts as not the evening's. This also keeps std::prev from stepping before the
        // beginning.
        if (above == sorted.end() || (above == sorted.begin() && static_cast<int>(above->id) != id)) {
            return false;
        }
        const auto below = static_cast<int>(above->id) == id ? above : std::prev(above);
        return below->stage == StoryStage::Evening && above->stage == StoryStage::Evening;
    };
    // Goes through the whole range of numbers, undeclared ids included, so that rows without a
    // name in the code are set and checked too.
    for (int id = FIRST_ITEM; id <= LAST_ITEM; ++id) {
        Item::createWithId(std::to_string(id)).obtainItem();
        Item::createWithId(std::to_string(id)).use();
    }
    for (int id = FIRST_CONDITION; id <= LAST_CONDITION; ++id) {
        progress().getCondition(static_cast<Conditions>(id)).complate();
    }
    progress().resetGingerBread();
    restart();
    for (int id = FIRST_ITEM; id <= LAST_ITEM; ++id) {
        // Got and used must share one fate: both stay, or both go with the evening.
        const bool kept = !evenings(sortedById(DECLARED_ITEMS), id);
        EXPECT_EQ(got(static_cast<Items>(id)), kept) << id;
        EXPECT_EQ(used(static_cast<Items>(id)), kept) << id;
    }
    for (int id = FIRST_CONDITION; id <= LAST_CONDITION; ++id) {
        EXPECT_EQ(done(static_cast<Conditions>(id)), !evenings(sortedById(DECLARED_CONDITIONS), id)) << id;
    }
}

TEST_F(ResetTest, TheResetsClearTheMiniGamesResultsAndTheKettle) {
    const std::vector<std::string> eveningToo{"StarLine_5_1", "StarLine_5_2"};
    const std::vector<std::string> gameOnly{"StarLine_6_1",  "DangoPuzzle_1", "DangoPuzzle_2", "DangoPuzzle_3",
                                            "TowerOfHanoi1", "TowerOfHanoi2", "TowerOfHanoi3", "TowerOfHanoi4"};
    const std::vector<std::string> never{"StarLine_6_2", "DangoPuzzle_4"};
    // Sets every result and the kettle anew before each reset, so the second half does not lean on
    // what the first one left.
    const auto finish = [&] {
        for (const auto* keys : {&eveningToo, &gameOnly, &never}) {
            for (const std::string& key : *keys) {
                engine::store().setBool(key, true);
            }
        }
        GameManager::getInstance()->isKettleOnHeater = true;
    };
    finish();
    progress().resetGingerBread();
    for (const auto* keys : {&eveningToo, &gameOnly, &never}) {
        for (const std::string& key : *keys) {
            // The address of the list tells the group: after the evening's reset the two
            // StarLine_5 results are gone and the other ten remain.
            EXPECT_EQ(engine::store().getBool(key), keys != &eveningToo) << key;
        }
    }
    EXPECT_FALSE(GameManager::getInstance()->isKettleOnHeater);

    finish();
    progress().resetAllData();
    for (const auto* keys : {&eveningToo, &gameOnly, &never}) {
        for (const std::string& key : *keys) {
            // After the full reset just StarLine_6_2 and DangoPuzzle_4 are still true. The kettle,
            // in contrast, is taken off by either reset.
            EXPECT_EQ(engine::store().getBool(key), keys == &never) << key;
        }
    }
    EXPECT_FALSE(GameManager::getInstance()->isKettleOnHeater);
}

// A screen that keeps its state in a static of its own escapes both resets.
TEST_F(ResetTest, ScreensKeepStateOnlyInTheHome) {
    // A count of the open windows.
    const std::vector<std::string> allowed{
        "ItemViewLayer.h: static inline int windowCount_ = 0",
    };
    std::vector<std::string> found;
    for (const char* folder : {"rooms", "items", "minigames", "frontend"}) {
        // The folder's name is appended directly, so SOURCE_DIR has to end in a separator. A
        // folder that does not exist makes the iterator throw, which fails the test instead of
        // passing it unread.
        for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + folder)) {
            for (std::string& declaration : staticsIn(file.path())) {
                // Compares file name and declaration as a whole, up to the initial value, so an
                // allowed static that is renamed, moved to another file or given another value is
                // reported again.
                if (std::ranges::count(allowed, declaration) == 0) {
                    found.push_back(std::move(declaration));
                }
            }
        }
    }
    // Comparing with an empty list, after everything is gathered, prints all offenders in one
    // failure.
    EXPECT_EQ(found, std::vector<std::string>{});
}
