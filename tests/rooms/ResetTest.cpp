#include "app/Wiring.h"
#include "core/ProgressManager.h"
#include "rooms/views01_04/AmenityBox4.h"
#include "rooms/views01_04/Bookshelf3.h"
#include "support/GameTest.h"

using ResetTest = GameTest;

TEST_F(ResetTest, ANewGamePutsTheScrewsBack) {
    wireGame();
    AmenityBox4::currentScrewFlgs.fill(false);
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(AmenityBox4::currentScrewFlgs, (std::array{true, true, true, true}));
}

TEST_F(ResetTest, OnlyTheEveningsResetForgetsTheOrderOfTheBooks) {
    wireGame();
    Bookshelf3::savePositions({{179, 387}, {107, 387}});
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(Bookshelf3::getSavedPositions().size(), 2U);
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_TRUE(Bookshelf3::getSavedPositions().empty());
}
