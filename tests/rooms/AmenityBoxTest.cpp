/*
 * Checks that resetAllData sets the amenity box's four screw flags to true again after a test has
 * cleared them.
 */
#include "app/Wiring.h"
#include "core/ProgressManager.h"
#include "rooms/views01_04/AmenityBox4.h"
#include "support/GameTest.h"

using AmenityBoxTest = GameTest;

TEST_F(AmenityBoxTest, ANewGamePutsTheScrewsBack) {
    wireGame();
    AmenityBox4::currentScrewFlgs.fill(false);
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(AmenityBox4::currentScrewFlgs, (std::array{true, true, true, true}));
}
