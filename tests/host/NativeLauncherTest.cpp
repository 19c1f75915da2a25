/*
 * Defines host methods as lambdas and checks what NativeLauncher makes of them. A call with no
 * matching definition gives false or zero and reports no error.
 */
#include "host/NativeLauncher.h"

#include "core/DataManager.h"
#include "host/Host.h"
#include "support/GameTest.h"

using HostCalls = GameTest;

TEST_F(HostCalls, AMissingMethodAnswersNoAndDoesNothing) {
    EXPECT_FALSE(NativeLauncher::isTablet());
    EXPECT_EQ(NativeLauncher::getFrameOutHeight(), 0);
    NativeLauncher::jumpUrl("https://example.org");
    EXPECT_TRUE(errors.empty());
}

TEST_F(HostCalls, AMethodIsFoundByClassNameAndSignatureAtEveryCall) {
    // Each decoy has the right name but misses in one other part, the first in its class and the
    // second in its signature, so neither may answer.
    host::define(host::Method<bool()>{{host::APP_ACTIVITY, "isTablet", "()Z"}}, [] { return true; });
    host::define(host::Method<bool()>{{host::AD_MANAGER, "isTablet", "()F"}}, [] { return true; });
    EXPECT_FALSE(NativeLauncher::isTablet());

    // Defining the method again must change the next answer, so neither the method nor its result
    // may be kept between calls.
    for (const float height : {124.5f, 160.f}) {
        host::define(host::GET_FRAME_OUT_HEIGHT, [height] { return height; });
        EXPECT_EQ(NativeLauncher::getFrameOutHeight(), height);
    }
}

TEST_F(HostCalls, ShowingABannerHidesIt) {
    std::string calls;
    host::define(host::HIDE_FOOTER_BANNER, [&] { calls += "footer "; });
    host::define(host::HIDE_HEADER_BANNER, [&] { calls += "header "; });
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    EXPECT_EQ(calls, "footer header ");
}

TEST_F(HostCalls, VibrationFollowsTheSetting) {
    int vibrations = 0;
    host::define(host::VIBRATION, [&](float) { ++vibrations; });
    for (const bool on : {true, false}) {
        DataManager::getInstance()->saveVibFlg(on);
        NativeLauncher::vibration();
        // Still 1 in the second round, as the call made with the setting off never reaches the
        // host.
        EXPECT_EQ(vibrations, 1);
    }
}
