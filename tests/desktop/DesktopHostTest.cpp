/*
 * Checks what DesktopHost gives the rest of the game: the answers of NativeLauncher's static
 * functions, the links that reach the browser, the language read from a locale and the place of
 * the user's data. The headless backend takes the place of a window, while the opener test starts
 * a real child process. Tests that depend on the environment change it through Variable, which
 * puts the old value back at the end of its scope.
 */
#include "app/DesktopHost.h"

#include "engine/backend/DesktopBackend.h"
#include "engine/backend/HeadlessBackend.h"
#include "host/NativeLauncher.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using engine::Language;

/// Sets a variable of this process's environment, or unsets it, until the end of the scope.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, since the pointer from getenv may no longer hold once the variable is
            // changed.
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
        // The static functions are not handed the host, so it has to be built before they are
        // asked.
        EXPECT_EQ(NativeLauncher::getFrameOutHeight(), frameOut);
        EXPECT_EQ(NativeLauncher::isTablet(), tablet);
    }
}

TEST(DesktopHost, OpensOnlyWebLinks) {
    std::vector<std::string> opened;
    engine::HeadlessBackend backend;
    const DesktopHost host(backend,
                           {.dataFolder = "data", .openInBrowser = [&](const auto& link) { opened.push_back(link); }});
    // The http and https links come through, the last with its shell characters unchanged; the
    // empty one, the file and the option are dropped.
    for (const char* link : {"", "file:///etc/passwd", "--help", "http://a.example", "https://b.example/?c=$(d)"}) {
        NativeLauncher::jumpUrl(link);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://a.example", "https://b.example/?c=$(d)"}));
}

TEST(DesktopHost, HandsALinkToTheDesktopsOpenerWithoutWaitingForIt) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Open without close-on-exec, as any file of the game might be.
    const int held = ::open((folder / "held").c_str(), O_CREAT | O_WRONLY, 0600);
    // Above the three standard descriptors, which a child has anyway, so that the script's look
    // into /proc tells something.
    ASSERT_GT(held, STDERR_FILENO);
    // It writes down its arguments and whether it has that file, then takes its time, as one that waits for a browser.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\n"
                                       << "[ -e /proc/$$/fd/" << held << " ] && held=held || held=free\n"
                                       << "printf '%s\\n' $# \"$@\" $held >\"$0.part\"\n"
                                       << "mv \"$0.part\" \"$0.seen\"\nexec sleep 3 >/dev/null 2>&1\n";
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    // A shell would split this at the space and act on the $( ), the & and the quote. The script's
    // leading count of 1 shows that it came as a single argument.
    const std::string link = "https://b.example/?c=$(touch d)&e f'g";
    const auto start = std::chrono::steady_clock::now();
    {
        // The folder comes first, so its xdg-open is found before a real one. The old path follows
        // because the script needs mv and sleep.
        const Variable path("PATH", folder.string() + ":" + std::getenv("PATH"));
        engine::DesktopBackend::openInBrowser(link);
    }
    // The script sleeps for three seconds, so a call that waited for its end would overrun this
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The script renames its notes when they are complete, so the file is whole once it exists.
    // The wait gives up after 100 tries of 50 ms, five seconds.
    for (int tries = 0; tries < 100 && !fs::exists(folder / "xdg-open.seen"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::stringstream seen;
    seen << std::ifstream(folder / "xdg-open.seen").rdbuf();
    EXPECT_EQ(seen.str(), "1\n" + link + "\nfree\n");
    ::close(held);
    fs::remove_all(folder);
}

TEST(DesktopHost, ReadsTheLanguageOfALocale) {
    // kok_IN must not pass for Korean by its first two letters, a list such as zh_TW:en counts by
    // its first entry, and the C locale means English.
    for (const auto& [locale, language] : {std::pair{"ja_JP.UTF-8", Language::Japanese},
                                           {"zh_TW:en", Language::Chinese},
                                           {"kok_IN", Language::Other},
                                           {"C.UTF-8", Language::English}}) {
        EXPECT_EQ(engine::languageOf(locale), language) << locale;
    }
}

TEST(DesktopHost, FindsTheUsersDataFolder) {
    // Read from the account's entry, not from HOME: it is the fallback when HOME is unset or
    // empty.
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
