#include "core/DownloadManager.h"

#include "core/Animator.h"
#include "core/Common.h"
#include "core/Languages.h"
#include "core/TimeManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "host/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

using engine::Files;
using Entry = engine::ZipReader::Entry;

struct DownloadManager::Archive {
    const char* name;
    /// The entry that is written last, and whose presence in the writable folder says that the archive was unpacked.
    const char* marker;
    std::optional<engine::Language> onlyFor;
    std::vector<const char*> fonts;
    /// Besides its fonts, all that it may write: what lies in a folder of its own, and one more file.
    const char* folder = nullptr;
    const char* file = nullptr;
};

namespace {

using Archive = DownloadManager::Archive;

constexpr long HTTP_OK = 200;
constexpr const char* SOUND_MARKER = "Sound/knife-throw1.mp3";
constexpr const char* STRIP_MARKER = "texture/Woodbag3 4.jpg";
/// Beside the archive's name in the writable folder, while it is on its way.
constexpr const char* ON_ITS_WAY = ".download";

/// The languages' font archives, then those that every device needs.
const std::vector<Archive>& archives() {
    static const std::vector<Archive> all = [] {
        std::vector<Archive> archives;
        for (const LanguageRow& row : LanguageRow::all()) {
            if (row.fontArchive) {
                Archive fonts{row.fontArchive, row.scripts.front().font, row.language};
                for (const LanguageRow::Script& script : row.scripts) {
                    fonts.fonts.push_back(script.font);
                }
                archives.push_back(std::move(fonts));
            }
        }
        archives.push_back({"Sound.zip", SOUND_MARKER, {}, {}, "Sound/"});
        archives.push_back({"texture.zip", STRIP_MARKER, {}, {}, "texture/", Animator::ENDING_MOVIE});
        return archives;
    }();
    return all;
}

std::string addressOf(const Archive& archive) {
    const std::string& server = host::settings().archives;
    if (server.empty()) {
        const std::string shipped = std::string("archives/") + archive.name;
        return "file://" + engine::files().find(shipped).value_or(shipped);
    }
    return server + (server.ends_with('/') ? "" : "/") + archive.name;
}

bool isMarker(const Entry& entry) {
    return std::ranges::any_of(archives(), [&](const Archive& archive) { return entry.name == archive.marker; });
}

bool leadsOutside(std::string_view entry) {
    return entry.starts_with('/') || std::ranges::count(Ombrik::Common::splitString(entry, "/"), "..") > 0;
}

/// A table, the store, or a temporary or paired file of theirs.
bool isOfTheSaves(std::string_view entry) {
    const std::string_view name = entry.substr(entry.rfind('/') + 1);
    return name.ends_with(".csv") || name == engine::Store::FILE_NAME || name.ends_with(".tmp") ||
           name.ends_with(".next");
}

bool mayWrite(const Archive& archive, std::string_view entry) {
    const auto is = [&](const char* name) { return name && entry == name; };
    return !isOfTheSaves(entry) && ((archive.folder && entry.starts_with(archive.folder)) || is(archive.file) ||
                                    std::ranges::any_of(archive.fonts, is));
}

bool isPlainFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

/// What the folder holds of each name, in bytes.
using Sizes = std::map<std::string, std::uint64_t, std::less<>>;

/// The work of one archive, on another thread. It holds all that it uses.
class Delivery {
public:
    Delivery(const Archive& archive, std::string address, bool fontsLoad)
        : archive_(archive), address_(std::move(address)), folder_(engine::files().writablePath()),
          shipped_(engine::files().find(std::string("archives/") + archive.name)), fontsLoad_(fontsLoad),
          backend_(engine::backend()) {}

    void operator()(const std::stop_token& stop) const {
        const std::string download = folder_ + archive_.name + ON_ITS_WAY;
        std::error_code error;
        // What a stop left behind.
        std::filesystem::remove(download, error);
        const Sizes held = listed();
        sweep(held);
        if ((fontsLoad_ && isWhole(held, stop)) || stop.stop_requested()) {
            return;
        }
        const auto response = backend_.fetch(address_, download, DownloadManager::LARGEST_DOWNLOAD, stop);
        if (!stop.stop_requested()) {
            receive(response, download, held, stop);
        }
        std::filesystem::remove(download, error);
    }

private:
    /// All that the game needs from it, and so all that it may leave in the folder: its marker, its fonts and file,
    /// and what the shipped archive lists. Each with its size in the folder.
    Sizes listed() const {
        std::vector<std::string> names{archive_.marker};
        std::ranges::copy_if(archive_.fonts, std::back_inserter(names), [](const char* font) { return font; });
        if (archive_.file) {
            names.emplace_back(archive_.file);
        }
        const auto shipped = shipped_ ? backend_.openZip(*shipped_) : nullptr;
        for (const Entry& entry : shipped ? shipped->entries() : std::vector<Entry>{}) {
            if (!entry.name.ends_with('/') && mayWrite(archive_, entry.name)) {
                names.push_back(entry.name);
            }
        }
        Sizes held;
        for (const std::string& name : names) {
            std::error_code error;
            const auto path = folder_ + name;
            held[name] = isPlainFile(path) ? std::filesystem::file_size(path, error) : 0;
        }
        return held;
    }

    /// Whether the shipped archive has said what the folder of this one may hold.
    bool knowsItsFolder() const { return archive_.folder && shipped_; }

    /// A name, or a folder on the way to one.
    static bool isKept(const Sizes& held, const std::string& name) {
        const auto next = held.lower_bound(name);
        return next != held.end() && (next->first == name || (name.ends_with('/') && next->first.starts_with(name)));
    }

    /// Removes from its folder what an earlier archive left there and the game does not use.
    void sweep(const Sizes& held) const {
        if (!knowsItsFolder()) {
            return;
        }
        std::error_code error;
        std::vector<std::filesystem::path> unknown;
        for (auto file = std::filesystem::recursive_directory_iterator(folder_ + archive_.folder, error);
             file != std::filesystem::recursive_directory_iterator(); file.increment(error)) {
            // A listed name stays whatever it is, and is mended when it is found damaged.
            const std::string name = file->path().string().substr(folder_.size());
            const bool folder = file->is_directory(error) && !file->is_symlink(error);
            if (!held.contains(name) && !isKept(held, folder ? name + "/" : name)) {
                unknown.push_back(file->path());
                file.disable_recursion_pending();
            }
        }
        for (const auto& path : unknown) {
            std::filesystem::remove_all(path, error);
        }
        if (!unknown.empty()) {
            engine::log("Removed %zu files that %s does not hold", unknown.size(), archive_.name);
        }
    }

    /// Everything that the game needs from it is a file that can be read. Fonts are tested on the main thread.
    bool isWhole(const Sizes& held, const std::stop_token& stop) const {
        if (!Files::isTaken(folder_ + archive_.marker)) {
            engine::log("%s is not unpacked", archive_.name);
            return false;
        }
        const auto unsound = firstUnsound(held, stop);
        if (unsound && !stop.stop_requested()) {
            engine::logError("%s%s is missing or damaged, and is unpacked anew", folder_.c_str(), unsound->c_str());
        }
        return !unsound;
    }

    /// Where it was stopped, when it was: that is no damage to report.
    std::optional<std::string> firstUnsound(const Sizes& held, const std::stop_token& stop) const {
        for (const auto& [name, size] : held) {
            if (stop.stop_requested() || !canRead(name)) {
                return name;
            }
        }
        return std::nullopt;
    }

    bool canRead(const std::string& name) const {
        const std::string path = folder_ + name;
        if (!isPlainFile(path)) {
            return false;
        }
        if (name.ends_with(".png") || name.ends_with(".jpg")) {
            return backend_.decodeImage(path) != nullptr;
        }
        char first = 0;
        return static_cast<bool>(std::ifstream(path, std::ios::binary).read(&first, 1));
    }

    void receive(const engine::HttpResponse& response, const std::string& download, Sizes held,
                 const std::stop_token& stop) const {
        if (!response.succeeded) {
            engine::logError("ダウンロードエラー2");
            engine::logError("%s", response.error.c_str());
        } else if (response.status != HTTP_OK) {
            engine::logError("%s", address_.c_str());
            engine::logError("ダウンロードエラー1");
        } else {
            unzip(download, held, stop);
        }
    }

    /// Writes a marker last, and only once all that the game needs is there.
    void unzip(const std::string& download, Sizes& held, const std::stop_token& stop) const {
        const auto zip = backend_.openZip(download);
        if (!zip) {
            engine::logError("The download is not a zip archive");
            return;
        }
        std::vector<Entry> entries = zip->entries();
        std::stable_partition(entries.begin(), entries.end(), std::not_fn(isMarker));
        bool whole = true;
        for (const Entry& entry : entries) {
            if (stop.stop_requested()) {
                return;
            }
            if (leadsOutside(entry.name)) {
                engine::logError("Skipped %s: it leads outside the folder", entry.name.c_str());
            } else if (!mayWrite(archive_, entry.name)) {
                engine::logError("Skipped %s: %s may not write it", entry.name.c_str(), archive_.name);
            } else if (knowsItsFolder() && !isKept(held, entry.name)) {
                engine::logError("Skipped %s: the game's %s does not hold it", entry.name.c_str(), archive_.name);
            } else if (isMarker(entry)) {
                // What it lacks would be missed only when the game needs it.
                const auto unsound = whole ? firstUnsound(without(held, entry.name), stop) : std::nullopt;
                if (unsound && !stop.stop_requested()) {
                    engine::logError("%s lacks %s", archive_.name, unsound->c_str());
                }
                if (whole && !unsound && Files::flushAll(folder_) && !unpack(*zip, entry, held, stop)) {
                    engine::logError("Cannot unpack %s", entry.name.c_str());
                }
            } else if (!unpack(*zip, entry, held, stop)) {
                engine::logError("Cannot unpack %s", entry.name.c_str());
                whole = false;
            }
        }
        if (!isPlainFile(folder_ + archive_.marker)) {
            engine::logError("%s lacks %s, and is fetched again at the next start", archive_.name, archive_.marker);
        }
    }

    static Sizes without(Sizes held, const std::string& name) {
        held.erase(name);
        return held;
    }

    /// The marker alone is flushed to disk at once: all before it is flushed together.
    bool unpack(const engine::ZipReader& zip, const Entry& entry, Sizes& held, const std::stop_token& stop) const {
        const std::string path = folder_ + entry.name;
        // An archive need not list its folders.
        if (!Files::createFolder(path.substr(0, path.rfind('/')))) {
            return false;
        }
        if (entry.name.ends_with('/')) {
            engine::log("CREATE FOLDER:%s", path.c_str());
            return true;
        }
        if (!isModest(entry, held)) {
            return false;
        }
        std::error_code error;
        // Such as a marker that came as a folder.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
            std::filesystem::remove_all(path, error);
        }
        engine::Draft draft(path);
        std::uint64_t size = 0;
        const bool read = zip.read(entry.name, [&](std::string_view bytes) {
            size += bytes.size();
            return size <= entry.size && !stop.stop_requested() && draft.append(bytes);
        });
        if (size > entry.size) {
            engine::logError("Refused %s: it holds more than the %llu bytes that it states", entry.name.c_str(),
                             static_cast<unsigned long long>(entry.size));
        }
        if (!read || !draft.close(isMarker(entry)) || !draft.place()) {
            return false;
        }
        held[entry.name] = size;
        engine::log("filename %s", entry.name.c_str());
        engine::log("%s", TimeManager::getInstance()->getCurrentTime().c_str());
        return true;
    }

    /// The bound is on all that the folder would hold of the archive, so that no number of starts can grow it.
    bool isModest(const Entry& entry, const Sizes& held) const {
        using Limits = DownloadManager;
        std::uint64_t others = 0;
        for (const auto& [name, size] : held) {
            others += name == entry.name ? 0 : size;
        }
        const bool modest = entry.size <= Limits::LARGEST_ENTRY && others + entry.size <= Limits::LARGEST_UNPACKED &&
                            (entry.size <= Limits::SMALL_ENTRY || entry.size / Limits::MOST_SHRUNK <= entry.packedSize);
        if (!modest) {
            engine::logError("Refused %s: %llu bytes from %llu in the archive", entry.name.c_str(),
                             static_cast<unsigned long long>(entry.size),
                             static_cast<unsigned long long>(entry.packedSize));
        }
        return modest;
    }

    const Archive& archive_;
    std::string address_;
    std::string folder_;
    std::optional<std::string> shipped_;
    bool fontsLoad_;
    engine::Backend& backend_;
};

bool isUnpacked(const char* entry) {
    return isPlainFile(engine::files().writablePath() + entry);
}

// A font that has been damaged since would leave every text blank for good.
bool fontsLoad(const Archive& archive) {
    const std::string& folder = engine::files().writablePath();
    const auto isSound = [&](const char* font) {
        if (!font || !isUnpacked(archive.marker)) {
            return true;
        }
        const bool sound = engine::backend().hasGlyph(folder + font, U'A');
        if (!sound) {
            engine::logError("%s is damaged, and is unpacked anew", font);
        }
        return sound;
    };
    return std::ranges::all_of(archive.fonts, isSound);
}

} // namespace

bool DownloadManager::hasSounds() {
    return isUnpacked(SOUND_MARKER);
}

bool DownloadManager::hasStrips() {
    return isUnpacked(STRIP_MARKER);
}

DownloadManager::DownloadManager() {
    // Before the threads need it.
    TimeManager::getInstance();
    for (const Archive& archive : archives()) {
        if (!archive.onlyFor || archive.onlyFor == engine::backend().language()) {
            download(archive, addressOf(archive), fontsLoad(archive));
        }
    }
}

void DownloadManager::download(const Archive& archive, const std::string& address, bool fontsLoad) {
    ++pending_;
    engine::backend().runLong(Delivery(archive, address, fontsLoad), [this] { --pending_; });
}
