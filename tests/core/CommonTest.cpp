/*
 * Pins the text, number, angle and time helpers to plain expected values, and two entries of the
 * search path list to their positions. The time test runs on the game fixture; the others call
 * static functions and constants directly.
 */
#include "core/Common.h"

#include "core/Constants.h"
#include "core/Sentences.h"
#include "core/TimeManager.h"
#include "support/GameTest.h"

using namespace Ombrik;

TEST(Common, Texts) {
    EXPECT_EQ(Common::reversString("aé温泉"), "泉温éa");
    EXPECT_EQ(Common::replaceString("aaa", "aa", "b"), "ba");
    // The replacement contains the pattern itself, so the search has to go on behind what it has
    // just put in, or it would never end.
    EXPECT_EQ(Common::replaceString("aaa", "aa", "aa"), "aaa");
    EXPECT_EQ(Common::splitString("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Common::splitString("", ","), std::vector<std::string>{""});
    EXPECT_EQ(Common::splitString("ab", ""), std::vector<std::string>{"ab"});
    EXPECT_EQ(Common::joinStrings({"", "b", "c"}, ","), ",b,c");
}

TEST(Common, Numbers) {
    EXPECT_EQ(Common::to_string(0.1f), "0.1");
    EXPECT_EQ(Common::to_string(1000000.0), "1e+06");
    EXPECT_EQ(Common::to_string(Sentences::Close), "33");
    // Reading stops at the first character that is no digit, so "+12ab" gives 12. Text without
    // leading digits and a number beyond the range of int both give 0.
    for (const auto& [text, number] : {std::pair{" 42", 42}, {"-3", -3}, {"+12ab", 12}, {"x", 0}, {"99999999999", 0}}) {
        EXPECT_EQ(Common::stoi(text), number) << text;
    }
}

TEST(Common, AnglesRunClockwiseFromStraightDown) {
    EXPECT_FLOAT_EQ(Common::getAngle({0, -10}, {}), 0);
    EXPECT_FLOAT_EQ(Common::getAngle({-10, 0}, {}), 90);
    EXPECT_FLOAT_EQ(Common::getAngle({0, 10}, {}), 180);
    EXPECT_FLOAT_EQ(Common::getAngle({10, 0}, {}), 270);
}

TEST(Constants, TheViewFoldersLieInTheMiddleOfTheSearchPaths) {
    const auto& list = Constants::SearchPath::LIST;
    ASSERT_EQ(list.size(), 97);
    EXPECT_EQ(list[19], "res/ObjectLayers/View1");
    EXPECT_EQ(list[84], "res/ObjectLayers/View33/Images");
}

using Time = GameTest;

TEST_F(Time, IsFormattedAsLocalTime) {
    setenv("TZ", "JST-9", 1);
    tzset();
    const TimeManager* time = TimeManager::getInstance();
    EXPECT_EQ(time->toString(TimeManager::RELEASE_DATE), "2019/09/18 12:10:14");
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are neither padded nor wrapped into days, as the next
    // value shows.
    EXPECT_EQ(time->toTime(3725), "1:02:05");
    EXPECT_EQ(time->toTime(360000), "100:00:00");
}
