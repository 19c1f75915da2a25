#pragma once

#include "app/GameApplication.h"
#include "engine/backend/DesktopBackend.h"

/// The application around the game: it owns the director, and answers what the game asks of its host.
class DesktopHost {
public:
    struct Options {
        std::string dataFolder;
        std::uint32_t seed = 0;
        std::function<void(const std::string&)> openInBrowser;
    };

    static constexpr engine::Size FULL_VIEW{640, 1385};
    /// 9:16.
    static constexpr engine::Size PHONE_VIEW{640, 1136};
    static constexpr engine::Size TABLET_VIEW{640, 1065};

    /// Beside the executable's folder. Throws an Error when it is not there.
    static std::string contentRoot();
    /// Where the player's saved game goes by default: under XDG_DATA_HOME, or else under the home folder. Writes
    /// nothing.
    static std::string userDataFolder();
    /// Makes the folder if need be, and gives its full path. Throws an Error when it cannot be written.
    static std::string writableFolder(const std::string& folder);
    /// Holds the data folder while it lives, so that two games never save over each other. Throws an Error when
    /// another game holds it.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int handle_;
    };
    /// The window's shape tells the game whether it runs as a tablet, and what the screen leaves out. The data folder
    /// keeps the window's size.
    static engine::DesktopBackend::Options windowOptions(bool tablet, engine::Language language,
                                                         const std::string& dataFolder);

    /// Throws an Error when the data folder cannot be written. The game is not launched yet.
    DesktopHost(engine::Backend& backend, const Options& options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    engine::Director& director() { return *director_; }
    engine::Application& application() { return application_; }

private:
    std::unique_ptr<engine::Director> director_;
    GameApplication application_;
};
