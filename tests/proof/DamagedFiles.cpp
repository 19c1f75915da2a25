#include "app/DesktopHost.h"
#include "core/CsvConstants.h"
#include "core/SentenceManager.h"
#include "host/Settings.h"
#include "proof/SavedGame.h"
#include "proof/Trials.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

namespace proof {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using replay::Device;
using replay::Failure;
using replay::Script;

constexpr const char* HINTS = "Hint_English.csv";

void require(bool holds, const std::string& expected) {
    if (!holds) {
        throw Failure("expected " + expected);
    }
}

// The kinds of damage.

struct Damage {
    const char* name;
    void (*inflict)(const fs::path& file);
    /// The file still holds all that it held.
    bool keepsContent = false;
};

/// Replaces the file, since its copies share it.
void rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
    std::string bytes = Files::read(file).value();
    change(bytes);
    require(Files::write(file, bytes), "to write " + file.string());
}

void garble(std::string& bytes) {
    std::mt19937 random;
    for (std::size_t at = 0; at < bytes.size(); at += 1 + random() % 40) {
        bytes[at] = static_cast<char>(random());
    }
}

/// Even for root, who gives up the right to ignore permissions.
void forbidReading(const fs::path& file) {
    rewrite(file, [](std::string&) {});
    fs::permissions(file, fs::perms::none);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    ::syscall(SYS_capset, &header, none.data());
    require(!Files::read(file), "an unreadable file");
}

constexpr Damage CUT_OFF{
    "cut off", [](const fs::path& file) { rewrite(file, [](auto& bytes) { bytes.resize(bytes.size() / 7); }); }};
constexpr Damage GARBLED{"garbled", [](const fs::path& file) { rewrite(file, garble); }};
constexpr Damage EMPTY{"empty", [](const fs::path& file) { rewrite(file, [](auto& bytes) { bytes.clear(); }); }};
constexpr Damage FOLDER{"a folder", [](const fs::path& file) { fs::remove(file) && fs::create_directory(file); }};
constexpr Damage UNREADABLE{"unreadable", forbidReading, true};
constexpr Damage UNWRITABLE{"unwritable", [](const fs::path& file) { fs::create_directory(file.string() + ".tmp"); },
                            true};

// The trials.

/// Plays a script in which errors are allowed, and gives them.
std::string playDamaged(const Script& lines, Device device) {
    const replay::TemporaryFolder folder;
    const std::string log = folder.path() + "/errors";
    device.listener = [&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) {
            std::ofstream(log, std::ios::app) << line << '\n';
        }
    };
    Script script;
    append(script, {"allow \"\""});
    script.insert(script.end(), lines.begin(), lines.end());
    play(script, device);
    return Files::read(log).value_or("");
}

Script scriptOf(std::initializer_list<std::string> lines) {
    Script script;
    append(script, lines);
    return script;
}

/// Whether the file, or a copy that is named after it, holds just this.
bool isKept(const fs::path& file, const std::string& content) {
    return std::ranges::any_of(fs::directory_iterator(file.parent_path()), [&](const fs::path& other) {
        if (!other.string().starts_with(file.string())) {
            return false;
        }
        fs::permissions(other, fs::perms::owner_read, fs::perm_options::add);
        return Files::read(other) == content;
    });
}

void damageSave(const SavedGame& sound, const std::string& name, const Damage& damage, const Script& walkthrough,
                const Device& device) {
    using namespace CsvConstants;
    const fs::path file = fs::path(device.dataFolder) / name;
    sound.copyTo(device.dataFolder);
    const std::string before = Files::read(file).value();
    damage.inflict(file);
    const std::string rest = damage.keepsContent ? before : Files::read(file).value_or("");

    Script visit = scriptOf({"resume", "wait 3"});
    if (name == HINTS) {
        append(visit, {"home", "tap menu", "tap hint"});
    }
    std::string errors = playDamaged(visit, device);
    const SavedGame after(device.dataFolder);
    for (const auto& [table, flag] : {std::pair{FileName::CONDITION, Keys::Condition::IS_COMPLATE},
                                      {FileName::ITEM, Keys::Item::IS_GET},
                                      {FileName::ITEM, Keys::Item::IS_USE}}) {
        require(table == name || std::ranges::includes(after.flagged(table, flag), sound.flagged(table, flag)),
                std::string(table) + " to keep its flags");
    }
    require(rest.empty() || isKept(file, rest), "what was left of the file to be kept");

    // With a part of the progress lost, the rest may not add up to a game that can be won.
    const bool losesProgress = (name == FileName::ITEM || name == FileName::CONDITION) && &damage != &UNWRITABLE;
    errors += playDamaged(losesProgress ? scriptOf({"resume", "fumble 200 1 recover"}) : walkthrough, device);
    require(errors.find(name) != std::string::npos, "a line on the file in the log, found \"" + errors + '"');
}

void damageArchive(const SavedGame& sound, const std::string& name, const Damage& damage, const Device& device) {
    const replay::TemporaryFolder archives;
    fs::copy(DesktopHost::contentRoot() + "/archives", archives.path());
    damage.inflict(fs::path(archives.path()) / name);
    sound.copyTo(device.dataFolder);
    for (const char* unpacked : {"Sound", "texture"}) {
        fs::remove_all(fs::path(device.dataFolder) / unpacked);
    }

    const Script lookAround = scriptOf({"resume", "fumble 50 1 recover"});
    host::settings().archives = "file://" + archives.path();
    require(!playDamaged(lookAround, device).empty(), "a line in the log");
    // Nothing of it may be left to trouble a start that finds the sound archive.
    host::settings().archives.clear();
    play(lookAround, device);
}

void damageStrips(const SavedGame& sound, const Damage& damage, Device device) {
    device.blind = false;
    sound.copyTo(device.dataFolder);
    for (const fs::path& strip : std::set<fs::path>(fs::directory_iterator(device.dataFolder + "/texture"), {})) {
        damage.inflict(strip);
    }
    const std::string errors = playDamaged(scriptOf({"resume", "fumble 200 1 recover"}), device);
    require(errors.find("/texture/") != std::string::npos, "a line on a strip in the log");
}

void damageFont(const SavedGame& sound, const Damage& damage, const Device& device) {
    const fs::path font = fs::path(device.dataFolder) / Fonts::KOREAN;
    sound.copyTo(device.dataFolder);
    play(scriptOf({"launch", "wait 1"}), device);
    const auto whole = Files::read(font);
    damage.inflict(font);

    const std::string errors = playDamaged(scriptOf({"resume", "fumble 50 1 recover"}), device);
    require(errors.find(Fonts::KOREAN) != std::string::npos, "a line on the font in the log");
    // Without it neither the story nor a hint could ever be read again.
    require(Files::read(font) == whole, "the font to be unpacked anew");
}

} // namespace

bool damagedFiles(const Options& options) {
    using namespace CsvConstants;
    const Recording recording(options.walkthrough);
    const SavedGame& halfWay = recording.states()[recording.states().size() / 2];

    std::vector<Trial> trials;
    const auto add = [&](const std::string& what, const Damage& damage, std::function<void(Device)> run) {
        trials.push_back({static_cast<int>(trials.size()), what + ", " + damage.name, std::move(run)});
    };
    for (const Damage* damage : {&CUT_OFF, &GARBLED, &EMPTY, &FOLDER, &UNREADABLE, &UNWRITABLE}) {
        for (const std::string name : {FileName::ITEM, FileName::CONDITION, HINTS, engine::Store::FILE_NAME}) {
            add(name, *damage, [&, name, damage](const Device& device) {
                damageSave(halfWay, name, *damage, options.walkthrough, device);
            });
        }
    }
    // Only a tall screen shows the strips, and only some languages have a font to unpack.
    const auto usingAll = [](Device device) {
        device.frameOut = 0;
        device.language = engine::Language::Korean;
        return device;
    };
    for (const Damage* damage : {&CUT_OFF, &GARBLED, &EMPTY}) {
        for (const std::string name : {"Sound.zip", "texture.zip", "font_korean.zip"}) {
            add(name, *damage,
                [&, name, damage](const Device& device) { damageArchive(halfWay, name, *damage, usingAll(device)); });
        }
        add("the strips", *damage,
            [&, damage](const Device& device) { damageStrips(halfWay, *damage, usingAll(device)); });
        add("the font", *damage, [&, damage](const Device& device) { damageFont(halfWay, *damage, usingAll(device)); });
    }
    return runTrials(trials, options).has_value();
}

} // namespace proof
