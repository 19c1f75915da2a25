#include "app/DesktopHost.h"

#include "engine/backend/HeadlessBackend.h"
#include "host/NativeLauncher.h"

#include <gtest/gtest.h>

namespace {

using engine::Language;

TEST(DesktopHost, AnswersFromItsView) {
    for (const auto& [view, frameOut] : {std::pair{DesktopHost::PHONE_VIEW, 124.5f},
                                         {DesktopHost::FULL_VIEW, 0.0f},
                                         {engine::Size{640, 1200}, 92.5f},
                                         {DesktopHost::TABLET_VIEW, 160.0f}}) {
        const bool tablet = view == DesktopHost::TABLET_VIEW;
        engine::HeadlessBackend backend(view);
        const DesktopHost host(backend, {.dataFolder = "data"});
        EXPECT_EQ(NativeLauncher::getFrameOutHeight(), frameOut);
        EXPECT_EQ(NativeLauncher::isTablet(), tablet);
    }
}

TEST(DesktopHost, OpensOnlyWebLinks) {
    std::vector<std::string> opened;
    engine::HeadlessBackend backend;
    const DesktopHost host(backend,
                           {.dataFolder = "data", .openInBrowser = [&](const auto& link) { opened.push_back(link); }});
    for (const char* link : {"", "file:///etc/passwd", "--help", "http://a.example", "https://b.example/?c=$(d)"}) {
        NativeLauncher::jumpUrl(link);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://a.example", "https://b.example/?c=$(d)"}));
}

TEST(DesktopHost, ReadsTheLanguageOfALocale) {
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", Language::Japanese},
                                           {"zh_TW:en", Language::Chinese},
                                           {"kok_IN", Language::Other},
                                           {"C.UTF-8", Language::English}}) {
        EXPECT_EQ(engine::languageOf(locale), language) << locale;
    }
}

} // namespace
