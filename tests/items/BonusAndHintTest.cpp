/*
 * Checks how bonus finds end a chapter and how hint cells turn into shown text. The bonus test
 * works through the running GameScene and the saved game, so its waits matter: the chapter ends a
 * set time after the tenth find. The hint text test swaps the loaded table for its own, while the
 * window test opens a real hint.
 */
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/SceneManager.h"
#include "items/BonusListLayer.h"
#include "items/HintViewLayer.h"
#include "items/ItemsTest.h"

using namespace engine;
using BonusTest = ItemsTest;
using HintWindowTest = ItemsTest;

namespace {

bool isCleared() {
    return SceneManager::getInstance()->getSceneType() == SceneType::Clear;
}

} // namespace

TEST_F(BonusTest, TenthFindEndsTheChapterEvenAcrossAStop) {
    play({Items::Bonus1, Items::Bonus2, Items::Bonus3, Items::Bonus4, Items::Bonus5, Items::Bonus6, Items::Bonus7,
          Items::Bonus8});
    EXPECT_EQ(inventory().getCurrentItemCount(), 0);
    // The same bonus twice: the second find must leave the count at nine. Each wait of 3 s is
    // longer than the 2.6 s by which a tenth find clears the chapter, so a wrong count would show.
    for (int find = 0; find < 2; ++find) {
        GameScene::current()->getBonusListLayer().addGinger(Items::Bonus10);
        wait(3);
        ASSERT_FALSE(isCleared());
        EXPECT_EQ(dynamic_cast<ImageView&>(*shown("label")).textureName(), "number_9.png");
        closeWindow();
    }

    GameScene::current()->getBonusListLayer().addGinger(Items::Bonus9);
    wait(2.4f);
    EXPECT_FALSE(isCleared());
    wait(0.2f);
    EXPECT_TRUE(isCleared());

    // The clear scene here is empty and resets nothing, so the saved game is as after a stop before it.
    restart();
    // Nothing new is found here; the ten saved finds alone have to end the chapter.
    play();
    wait(1);
    EXPECT_TRUE(isCleared());
}

TEST_F(HintWindowTest, CellsBecomeTheShownText) {
    const auto hint = [](int id) { return Hint::createWithId(std::to_string(id)); };
    std::string table = "id,text,conditionId,conditionKey,isOpen\n";
    const std::map<int, std::string> cells{
        {3000, "One# two%three％four"}, {3001, "1"}, {3282, "Boil it."}, {3284, "Pour it."}, {3304, "It is heating."}};
    for (int id = 3000; id <= Hint::KETTLE_PREFIX_ID; ++id) {
        table += std::to_string(id) + ",-,1001,isGet,0\n";
    }
    CsvData& rows = *CsvManager::getInstance()->getCsvData(Hint::fileName());
    // Assigns through the reference, so the manager itself serves the new table to every hint made
    // afterwards.
    rows = CsvData(Hint::fileName(), table);
    for (const auto& [id, cell] : cells) {
        rows.setValue(std::to_string(id), "text", cell);
    }

    // A # becomes a comma, and a percent sign, narrow or full-width, a blank line. The cell "1" in
    // row 3001 yields the text of row 3000.
    EXPECT_EQ(HintViewLayer::textOf(hint(3000)), "One, two\n\nthree\n\nfour");
    EXPECT_EQ(HintViewLayer::textOf(hint(3001)), HintViewLayer::textOf(hint(3000)));
    EXPECT_EQ(HintViewLayer::textOf(hint(3282)), "Boil it.");
    GameManager::getInstance()->isKettleOnHeater = true;
    // With the kettle on the heater, row 3304 is put before the text of 3282 but not before that
    // of 3284.
    EXPECT_EQ(HintViewLayer::textOf(hint(3282)), "It is heating.\n\nBoil it.");
    EXPECT_EQ(HintViewLayer::textOf(hint(3284)), "Pour it.");
}

TEST_F(HintWindowTest, IsCountedAndCoversTheBarUntilClosed) {
    play({Items::Sponge});
    GameScene::current()->showHint(Hint::createWithId("3000"));
    // The open window covers the item bar, so this tap must select nothing.
    tapSlot(Items::Sponge);
    EXPECT_EQ(inventory().getCurrentItemType(), Items::None);
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    closeWindow();
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 1);
}
