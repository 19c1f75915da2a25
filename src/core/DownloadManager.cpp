#include "core/DownloadManager.h"

#include "core/Common.h"
#include "core/SentenceManager.h"
#include "core/TimeManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/Settings.h"

#include <algorithm>
#include <array>

using engine::Files;

namespace {

constexpr long HTTP_OK = 200;
constexpr const char* SOUND_MARKER = "Sound/knife-throw1.mp3";
constexpr const char* STRIP_MARKER = "texture/Woodbag3 4.jpg";

struct Archive {
    const char* name;
    /// The entry whose presence in the writable folder says that all of the archive is there.
    const char* marker;
    std::optional<engine::Language> onlyFor;
    std::array<const char*, 2> fonts{};
};

constexpr std::array ARCHIVES{
    Archive{"font.zip", Fonts::SIMPLIFIED, engine::Language::Chinese, {Fonts::SIMPLIFIED, Fonts::TRADITIONAL}},
    Archive{"font_korean.zip", Fonts::KOREAN, engine::Language::Korean, {Fonts::KOREAN}},
    Archive{"Sound.zip", SOUND_MARKER},
    Archive{"texture.zip", STRIP_MARKER},
};

std::string addressOf(const Archive& archive) {
    const std::string& server = host::settings().archives;
    if (server.empty()) {
        const std::string shipped = std::string("archives/") + archive.name;
        return "file://" + engine::files().find(shipped).value_or(shipped);
    }
    return server + (server.ends_with('/') ? "" : "/") + archive.name;
}

bool isMarker(std::string_view entry) {
    return std::ranges::any_of(ARCHIVES, [&](const Archive& archive) { return entry == archive.marker; });
}

bool leadsOutside(std::string_view entry) {
    return entry.starts_with('/') || std::ranges::count(Ombrik::Common::splitString(entry, "/"), "..") > 0;
}

bool unpack(const engine::ZipReader& zip, const std::string& entry) {
    const std::string path = engine::files().writablePath() + entry;
    // An archive need not list its folders.
    if (!Files::createFolder(path.substr(0, path.rfind('/')))) {
        return false;
    }
    if (entry.ends_with('/')) {
        engine::log("CREATE FOLDER:%s", path.c_str());
        return true;
    }
    const std::optional<std::string> bytes = zip.read(entry);
    if (!bytes || !Files::write(path, *bytes)) {
        return false;
    }
    engine::log("filename %s", entry.c_str());
    engine::log("%s", TimeManager::getInstance()->getCurrentTime().c_str());
    return true;
}

bool isUnpacked(const char* entry) {
    return Files::exists(engine::files().writablePath() + entry);
}

// A font that has been damaged since would leave every text blank for good.
bool isWhole(const Archive& archive) {
    const std::string& folder = engine::files().writablePath();
    const auto isSound = [&](const char* font) {
        const bool sound = !font || engine::backend().hasGlyph(folder + font, U'A');
        if (!sound) {
            engine::logError("%s is damaged, and is unpacked anew", font);
        }
        return sound;
    };
    return isUnpacked(archive.marker) && std::ranges::all_of(archive.fonts, isSound);
}

} // namespace

bool DownloadManager::hasSounds() {
    return isUnpacked(SOUND_MARKER);
}

bool DownloadManager::hasStrips() {
    return isUnpacked(STRIP_MARKER);
}

DownloadManager::DownloadManager() {
    for (const Archive& archive : ARCHIVES) {
        const bool wanted = !archive.onlyFor || archive.onlyFor == engine::backend().language();
        if (wanted && !isWhole(archive)) {
            download(addressOf(archive));
        }
    }
}

void DownloadManager::download(const std::string& address) {
    ++pending_;
    engine::backend().httpGet(address, [this, address](const engine::HttpResponse& response) {
        --pending_;
        if (!response.succeeded) {
            engine::logError("ダウンロードエラー2");
            engine::logError("%s", response.error.c_str());
        } else if (response.status != HTTP_OK) {
            engine::logError("%s", address.c_str());
            engine::logError("ダウンロードエラー1");
        } else {
            unzip(response.body);
        }
    });
}

void DownloadManager::unzip(std::string_view archive) {
    const auto zip = engine::backend().openZip(archive);
    if (!zip) {
        engine::logError("The download is not a zip archive");
        return;
    }
    std::vector<std::string> entries = zip->names();
    std::stable_partition(entries.begin(), entries.end(), std::not_fn(isMarker));
    bool whole = true;
    for (const std::string& entry : entries) {
        if (leadsOutside(entry)) {
            engine::logError("Skipped %s: it leads outside the folder", entry.c_str());
        } else if ((whole || !isMarker(entry)) && !unpack(*zip, entry)) {
            engine::logError("Cannot unpack %s", entry.c_str());
            whole = false;
        }
    }
}
