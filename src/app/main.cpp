#include "app/DesktopHost.h"
#include "core/Languages.h"
#include "core/SentenceManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/backend/DesktopLoop.h"
#include "host/Settings.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int BAD_USAGE = 2;

struct Options {
    std::string language;
    std::string dataFolder;
    bool tablet = false;
    bool verbose = false;
};

std::string userLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(name); locale && *locale) {
            return locale;
        }
    }
    return {};
}

void describe(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Tressolin " TRESSOLIN_VERSION);
    command
        .add_option("--language", options.language,
                    "The language of the texts, and with zh-Hans or zh-Hant the script (default: that of the locale)")
        ->check(CLI::IsMember(LanguageRow::codes()));
    command.add_flag("--tablet", options.tablet, "Use the tablet layout");
    command.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: ~/.local/share/tressolin)")
        ->type_name("DIR");
    command
        .add_option("--archives", host::settings().archives,
                    "Fetch sound, fonts and pictures from this server (default: those that came with the game)")
        ->type_name("URL");
    command.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    command.footer("Keys: F11 or Alt+Enter for fullscreen; Escape goes back, closes what is open, or answers No; "
                   "Enter answers Yes; Left and Right turn; Ctrl+Q quits.");
}

void play(const Options& options) {
    if (options.verbose) {
        engine::setLogSink([](engine::LogLevel level, const std::string& line) {
            std::fprintf(stderr, "%s%s\n", level == engine::LogLevel::Error ? "error: " : "", line.c_str());
        });
    }
    const auto language = engine::languageOf(options.language.empty() ? userLocale() : options.language);
    // Before the window opens, so that a refusal shows alone.
    const auto dataFolder =
        DesktopHost::writableFolder(options.dataFolder.empty() ? DesktopHost::userDataFolder() : options.dataFolder);
    const DesktopHost::FolderLock lock(dataFolder);
    engine::DesktopBackend backend(DesktopHost::windowOptions(options.tablet, language, dataFolder));
    DesktopHost host(backend, {
                                  .dataFolder = dataFolder,
                                  .seed = std::random_device()(),
                                  .openInBrowser = engine::DesktopBackend::openInBrowser,
                              });
    // Stored as the player's own choice would be, so the game does not ask.
    if (const char* script = SentenceManager::scriptOf(options.language)) {
        engine::store().setString(SentenceManager::LANGUAGE, script);
    }
    host.application().applicationDidFinishLaunching();
    engine::runDesktopLoop(backend, host.director(), host.application());
}

} // namespace

int main(int argc, char** argv) try {
    host::settings().links.follow = TRESSOLIN_FOLLOW_URL;
    Options options;
    CLI::App command("Tressolin: an escape game in a hot-spring inn.", "tressolin");
    describe(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return command.exit(request);
    }
    play(options);
    return EXIT_SUCCESS;
} catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "tressolin: %s (see --help)\n", error.what());
    return BAD_USAGE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tressolin: %s\n", error.what());
    engine::DesktopBackend::showFailure("Tressolin cannot start", error.what());
    return EXIT_FAILURE;
}
