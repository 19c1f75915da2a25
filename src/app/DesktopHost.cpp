/*
 * Surrounds the game on the desktop: it finds the content and the data folder, locks the latter,
 * describes the window, and defines the methods that the game calls on its host. The constructor
 * defines these before it makes the director. Some of them hold the backend by reference, so it
 * has to outlive their use.
 */
#include "app/DesktopHost.h"

#include "app/SkipControl.h"
#include "core/Singleton.h"
#include "engine/Log.h"
#include "host/Host.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// What the view leaves out of the design height, above and below.
float frameOutOf(engine::Size view) {
    // The view is first scaled to the design's width: 1280 by 2272 becomes 640 by 1136, and (1385
    // - 1136) / 2 leaves out 124.5 above and as much below. The tablet's 640 by 1065 gives 160,
    // and by this greater value IS_TABLET knows it.
    return (DesktopHost::FULL_VIEW.height - view.height * DesktopHost::FULL_VIEW.width / view.width) / 2;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A start from a service or a bare session may lack HOME, but the account still has its folder.
std::string homeFolder() {
    if (auto home = environment("HOME"); !home.empty()) {
        return home;
    }
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

} // namespace

std::string DesktopHost::userDataFolder() {
    // A relative XDG_DATA_HOME is passed over as if it were not set.
    if (const auto data = environment("XDG_DATA_HOME"); data.starts_with('/')) {
        return data + "/tressolin";
    }
    if (const auto home = homeFolder(); !home.empty()) {
        return home + "/.local/share/tressolin";
    }
    throw engine::Error("HOME is not set: name a folder for the saved game with --data-dir");
}

std::string DesktopHost::writableFolder(const std::string& folder) {
    // Making files in a folder takes both rights, to write and to search. The folder also has to
    // exist before canonical, which throws otherwise.
    if (!engine::Files::createFolder(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw engine::Error("Cannot write to the data folder " + folder);
    }
    return fs::canonical(folder).string();
}

// On the folder itself, which holds no file of its own for it. The lock ends with the process, however it ends.
DesktopHost::FolderLock::FolderLock(const std::string& folder)
    : handle_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // EWOULDBLOCK means that the lock is held elsewhere. The handle is closed by hand before the
    // throw, since no destructor runs for an object whose constructor throws.
    if (handle_ >= 0 && ::flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle_);
        throw engine::Error("The game is already running on the data folder " + folder);
    }
}

DesktopHost::FolderLock::~FolderLock() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

std::string DesktopHost::contentRoot() {
    const auto root = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "tressolin";
    if (!fs::is_directory(root / "res")) {
        throw engine::Error("Cannot find the game's content in " + root.string());
    }
    return root.string();
}

engine::DesktopBackend::Options DesktopHost::windowOptions(bool tablet, engine::Language language,
                                                           const std::string& dataFolder) {
    return {
        .title = "Tressolin",
        .iconPath = contentRoot() + "/res/Images/icon.png",
        .shape = tablet ? TABLET_VIEW : PHONE_VIEW,
        .greatestHeight = (tablet ? TABLET_VIEW : FULL_VIEW).height,
        .language = language,
        .placeFile = dataFolder + "/window.txt",
    };
}

DesktopHost::DesktopHost(engine::Backend& backend, const Options& options) {
    // The window's shape is the device's: only the tablet's is wider than 9:16.
    host::define(host::IS_TABLET, [&backend] { return frameOutOf(backend.viewSize()) > frameOutOf(PHONE_VIEW); });
    host::define(host::GET_FRAME_OUT_HEIGHT, [&backend] { return frameOutOf(backend.viewSize()); });
    // Links other than http and https are dropped, and so is every link when no openInBrowser was
    // given.
    host::define(host::JUMP_URL, [open = options.openInBrowser](const std::string& link) {
        if (open && (link.starts_with("http://") || link.starts_with("https://"))) {
            open(link);
        }
    });
    host::define(host::CREATE_VIEW, SkipControl::showOverMovie);
    director_ = std::make_unique<engine::Director>(
        backend, engine::Director::Setup{contentRoot(), writableFolder(options.dataFolder), options.seed});
}

DesktopHost::~DesktopHost() {
    // The director goes first, and by hand: left to its member's destructor, it would outlive the
    // singletons destroyed in this body.
    director_.reset();
    destroySingletons();
    host::forgetMethods();
}
