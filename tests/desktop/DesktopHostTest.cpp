#include "app/DesktopHost.h"

#include "engine/backend/HeadlessBackend.h"
#include "host/NativeLauncher.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

using engine::Language;

/// Sets a variable of this process's environment, or unsets it, until the end of the scope.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { set(old_); }

private:
    void set(const std::optional<std::string>& value) {
        value ? ::setenv(name_, value->c_str(), 1) : ::unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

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

TEST(DesktopHost, FindsTheUsersDataFolder) {
    const std::string account = ::getpwuid(::getuid())->pw_dir;
    ASSERT_FALSE(account.empty());
    struct Case {
        std::optional<std::string> dataHome, home;
        std::string folder;
    };
    for (const auto& [dataHome, home, folder] : {
             Case{"/data", "/home/a", "/data/tressolin"},
             // The variable must be absolute to count.
             Case{"data", "/home/a", "/home/a/.local/share/tressolin"},
             Case{std::nullopt, "/home/a", "/home/a/.local/share/tressolin"},
             Case{"", std::nullopt, account + "/.local/share/tressolin"},
             Case{std::nullopt, "", account + "/.local/share/tressolin"},
         }) {
        const Variable dataVariable("XDG_DATA_HOME", dataHome);
        const Variable homeVariable("HOME", home);
        EXPECT_EQ(DesktopHost::userDataFolder(), folder)
            << dataHome.value_or("unset") << ", " << home.value_or("unset");
    }
}

} // namespace
