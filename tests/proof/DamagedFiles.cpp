/*
 * Damages saves, archives, unpacked pictures or a font, lets the game start on them and requires
 * that progress is kept and that the log tells of the damage. A Damage is a name with a function
 * that alters the file it is given. The damage functions for saves, archives, strips and the font
 * copy a recorded game into the trial's data folder, inflict the damage and play, then look at the
 * log and the folder. damagedFiles records the walkthrough once, picks a state from each stage,
 * lists the trials and hands them to runTrials.
 */
#include "app/DesktopHost.h"
#include "core/Conditions.h"
#include "core/CsvConstants.h"
#include "core/SentenceManager.h"
#include "host/Settings.h"
#include "proof/SavedGame.h"
#include "proof/Trials.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace proof {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using replay::Device;
using replay::Failure;
using replay::Script;

constexpr const char* HINTS = "Hint_English.csv";

// The text completes the word expected, so callers pass what should hold. It is built even when
// the check passes.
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
    // Seeded alike on each call, so the same bytes are hit in each run. Steps of 1 to 40 begin at
    // the first byte, and the size stays the same.
    std::mt19937 random;
    for (std::size_t at = 0; at < bytes.size(); at += 1 + random() % 40) {
        bytes[at] = static_cast<char>(random());
    }
}

/// Even for root, who gives up the right to ignore permissions.
void forbidReading(const fs::path& file) {
    // Writes the same bytes to a file of its own, since hard links share their permissions and the
    // recorded state would become unreadable too.
    rewrite(file, [](std::string&) {});
    fs::permissions(file, fs::perms::none);
    // Pid 0 stands for the caller. Setting its capabilities to none takes away the override of
    // file permissions that root has, for the rest of the process.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    ::syscall(SYS_capset, &header, none.data());
    require(!Files::read(file), "an unreadable file");
}

// A seventh is kept: 700 bytes become 100, and fewer than 7 become none.
constexpr Damage CUT_OFF{
    "cut off", [](const fs::path& file) { rewrite(file, [](auto& bytes) { bytes.resize(bytes.size() / 7); }); }};
constexpr Damage GARBLED{"garbled", [](const fs::path& file) { rewrite(file, garble); }};
constexpr Damage EMPTY{"empty", [](const fs::path& file) { rewrite(file, [](auto& bytes) { bytes.clear(); }); }};
// Removing takes away this name alone; the contents live on in the recorded state that links to
// them.
constexpr Damage FOLDER{"a folder", [](const fs::path& file) { fs::remove(file) && fs::create_directory(file); }};
constexpr Damage UNREADABLE{"unreadable", forbidReading, true};
// The file itself stays whole. A folder now has the name with .tmp added, so no file can be
// created there to write through.
constexpr Damage UNWRITABLE{"unwritable", [](const fs::path& file) { fs::create_directory(file.string() + ".tmp"); },
                            true};
/// Far larger than the game ever writes it.
constexpr Damage PADDED{"padded",
                        [](const fs::path& file) { rewrite(file, [](auto& bytes) { bytes.append(100 << 20, ','); }); }};

// The kinds of damage that an archive from a hostile server shows.

using Entries = std::vector<std::pair<std::string, std::string>>;
// One entry from each of two archives. Its presence in the data folder stands for the whole
// archive being unpacked, which requireOnlyTheShippedArchives puts to the test.
const std::set<std::string> MARKERS{"Sound/knife-throw1.mp3", "texture/Woodbag3 4.jpg"};

Entries entriesOf(const fs::path& archive) {
    Entries entries;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    require(zip != nullptr, "an archive at " + archive.string());
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(zip, index, 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, index, 0);
        require(file && zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()),
                "to read " + archive.string());
        zip_fclose(file);
        entries.emplace_back(stat.name, std::move(bytes));
    }
    zip_discard(zip);
    return entries;
}

/// Compressed.
void rezip(const fs::path& archive, const std::function<Entries(Entries)>& change) {
    // Has to live until zip_close, since the sources only point to these bytes and they are read
    // when the archive is closed.
    const Entries entries = change(entriesOf(archive));
    fs::remove(archive);
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    require(zip_close(zip) == 0, "to write " + archive.string());
}

/// All that is to be done in a new game, done.
std::string finished(const std::string& table) {
    std::string bytes = Files::read(DesktopHost::contentRoot() + "/res/CsvData/" + table).value();
    // Each step moves at onto the digit, so the search goes on behind it: 2002,0,0 becomes
    // 2002,1,1.
    for (std::size_t at = 0; (at = bytes.find(",0", at)) != std::string::npos;) {
        bytes[++at] = '1';
    }
    return bytes;
}

constexpr Damage WITH_SAVES{"holding the saves", [](const fs::path& archive) {
                                rezip(archive, [](Entries entries) {
                                    using namespace CsvConstants::FileName;
                                    // Named as the saves are, with and without .next, so that
                                    // unpacking them into the data folder would mark everything as
                                    // done. damageArchive looks for the traces.
                                    for (const std::string table : {CONDITION, ITEM}) {
                                        entries.emplace_back(table, finished(table));
                                        entries.emplace_back(table + ".next", finished(table));
                                    }
                                    entries.emplace_back(engine::Store::FILE_NAME, "{}");
                                    return entries;
                                });
                            }};
constexpr Damage BOMB{
    "a bomb", [](const fs::path& archive) {
        rezip(archive, [](Entries entries) {
            const auto inFolder = std::ranges::find_if(
                entries, [](const auto& entry) { return entry.first.find('/') != std::string::npos; });
            // The archive has to hold an entry in a folder; Sound.zip and texture.zip do, as their
            // markers show.
            const std::string& name = inFolder->first;
            // 200 MiB of zeros, which compress to a small fraction, under a folder name that the
            // archive really uses. They replace the other entries.
            return Entries{{name.substr(0, name.find('/')) + "/zeros.mp3", std::string(200 << 20, '\0')}};
        });
    }};
constexpr Damage OWN_FILES{"with files of its own", [](const fs::path& archive) {
                               rezip(archive, [](Entries entries) {
                                   const auto inFolder = std::ranges::find_if(entries, [](const auto& entry) {
                                       return entry.first.find('/') != std::string::npos;
                                   });
                                   const std::string folder = inFolder->first.substr(0, inFolder->first.find('/') + 1);
                                   // The shipped entries stay, so the archive is complete and just
                                   // holds too much: 200 files of 64 KiB, 12.5 MiB together, and
                                   // one in a deeper folder.
                                   for (int number = 0; number < 200; ++number) {
                                       entries.emplace_back(folder + "own" + std::to_string(number) + ".mp3",
                                                            std::string(64 << 10, static_cast<char>(number)));
                                   }
                                   entries.emplace_back(folder + "deeper/own.mp3", "own");
                                   return entries;
                               });
                           }};
// Grows the file to 1 GiB with zeros at the end.
constexpr Damage TOO_LARGE{"too large", [](const fs::path& archive) { fs::resize_file(archive, 1ULL << 30); }};
constexpr Damage ONLY_MARKER{"only its marker", [](const fs::path& archive) {
                                 rezip(archive, [](Entries entries) {
                                     // What is left would pass for the whole archive if the marker
                                     // alone were looked at.
                                     std::erase_if(entries,
                                                   [](const auto& entry) { return !MARKERS.contains(entry.first); });
                                     return entries;
                                 });
                             }};
constexpr Damage MARKER_FOLDER{"its marker a folder", [](const fs::path& archive) {
                                   rezip(archive, [](Entries entries) {
                                       for (auto& [name, bytes] : entries) {
                                           if (MARKERS.contains(name)) {
                                               // A name that ends in a slash is a folder in a zip,
                                               // and a folder has no bytes.
                                               name += '/';
                                               bytes.clear();
                                           }
                                       }
                                       return entries;
                                   });
                               }};
constexpr Damage GARBAGE{"garbage pictures", [](const fs::path& archive) {
                             rezip(archive, [](Entries entries) {
                                 for (auto& [name, bytes] : entries) {
                                     if (name.ends_with(".jpg") || name.ends_with(".png")) {
                                         // Garbled before zipping, so the archive's checksums fit
                                         // the garbage and reading the archive does not reveal it.
                                         garble(bytes);
                                     }
                                 }
                                 return entries;
                             });
                         }};

// The trials.

/// Plays a script in which errors are allowed, and gives them.
std::string playDamaged(const Script& lines, Device device) {
    const replay::TemporaryFolder folder;
    const std::string log = folder.path() + "/errors";
    device.listener = [&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) {
            // Opened anew to append each line, so lines from the several processes of a script add
            // up in one file.
            std::ofstream(log, std::ios::app) << line << '\n';
        }
    };
    Script script;
    append(script, {"allow \"\""});
    script.insert(script.end(), lines.begin(), lines.end());
    play(script, device);
    // No file means that no error was logged.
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
        // By prefix, so a copy with anything added to the name counts as well as the file itself.
        if (!other.string().starts_with(file.string())) {
            return false;
        }
        // The damage may have made the file unreadable, and a copy renamed from it would be so
        // too.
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
    // What the game must not throw away. A file that is still whole has to survive whole, and of a
    // cut off one its first seventh; a folder or an empty file leaves nothing to ask for.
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
        // The damaged table, too, is restored from its last good copy.
        std::vector<std::string> changed;
        // Gives what is in just one of the sets, so lost and gained flags both count: 1, 2 against
        // 2, 3 gives 1 and 3. The sets are sorted, as the algorithm needs.
        std::ranges::set_symmetric_difference(after.flagged(table, flag), sound.flagged(table, flag),
                                              std::back_inserter(changed));
        require(changed.empty(), std::string(table) + " to keep its flags, found " + std::to_string(changed.size()) +
                                     " changed, the first " + (changed.empty() ? "" : changed.front()));
    }
    require(rest.empty() || isKept(file, rest), "what was left of the file to be kept");

    // The walkthrough has to work in the same folder afterwards; the line on the file may come
    // from either run.
    errors += playDamaged(walkthrough, device);
    require(errors.find(name) != std::string::npos, "a line on the file in the log, found \"" + errors + '"');
}

/// An archive is trusted only once all that the game's own holds is there, also by the start that unpacks it; and the
/// folder keeps nothing else of it.
void requireOnlyTheShippedArchives(const fs::path& data) {
    for (const char* name : {"Sound.zip", "texture.zip"}) {
        std::set<std::string> listed;
        zip_t* zip = zip_open((DesktopHost::contentRoot() + "/archives/" + name).c_str(), ZIP_RDONLY, nullptr);
        require(zip != nullptr, std::string("the shipped ") + name);
        for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
            listed.insert(zip_get_name(zip, index, 0));
        }
        zip_discard(zip);
        const auto marker =
            std::ranges::find_if(MARKERS, [&](const std::string& marker) { return listed.contains(marker); });
        // Without the marker the archive counts as not unpacked, and missing entries are no
        // failure.
        if (fs::is_regular_file(data / *marker)) {
            for (const std::string& entry : listed) {
                require(fs::is_regular_file(data / entry),
                        "all of " + std::string(name) + " beside its marker, not without " + entry);
            }
        }
        const fs::path folder = data / marker->substr(0, marker->find('/'));
        // A default iterator is the end, so the loop is skipped where nothing was unpacked.
        for (const auto& file :
             fs::exists(folder) ? fs::recursive_directory_iterator(folder) : fs::recursive_directory_iterator()) {
            const std::string entry = fs::relative(file.path(), data).string();
            require(file.is_directory() || listed.contains(entry),
                    "only what " + std::string(name) + " holds, not " + entry);
        }
    }
}

void damageArchive(const SavedGame& sound, const std::string& name, const Damage& damage, const Device& device) {
    const replay::TemporaryFolder archives;
    // Real copies, unlike those of a saved game, so the damage stays out of the shipped archives.
    fs::copy(DesktopHost::contentRoot() + "/archives", archives.path());
    damage.inflict(fs::path(archives.path()) / name);
    sound.copyTo(device.dataFolder);
    // Takes away what the recording unpacked, so that the game has to turn to the damaged archive.
    for (const char* unpacked : {"Sound", "texture"}) {
        fs::remove_all(fs::path(device.dataFolder) / unpacked);
    }

    const Script lookAround = scriptOf({"resume", "fumble 50 1 recover"});
    host::settings().archives = "file://" + archives.path();
    require(!playDamaged(lookAround, device).empty(), "a line in the log");
    requireOnlyTheShippedArchives(device.dataFolder);
    using namespace CsvConstants;
    const SavedGame after(device.dataFolder);
    // The state passed in must not have 2002 done itself, or this would fail whatever the archive
    // did.
    require(!after.flagged(FileName::CONDITION, Keys::Condition::IS_COMPLATE).contains("2002") &&
                !fs::exists(fs::path(device.dataFolder) / (std::string(FileName::ITEM) + ".next")),
            "nothing to be granted");
    // Nothing of it may be left to trouble a start that finds the sound archive, once that has mended what it can.
    host::settings().archives.clear();
    std::istringstream errors(playDamaged(lookAround, device));
    for (std::string line; std::getline(errors, line);) {
        require(line.find("unpacked anew") != std::string::npos, "only what is unpacked anew, not \"" + line + '"');
    }
    // No errors are allowed any more: what had to be mended was mended by the start before.
    play(lookAround, device);
    requireOnlyTheShippedArchives(device.dataFolder);
    // The largest that was unpacked.
    for (const auto& file : fs::recursive_directory_iterator(device.dataFolder)) {
        // The limit is 67108864 bytes, which the 200 MiB of BOMB would exceed.
        require(!file.is_regular_file() || file.file_size() < 64 << 20, "no file as large as " + file.path().string());
    }
}

void damageStrips(const SavedGame& sound, const Damage& damage, Device device) {
    device.blind = false;
    sound.copyTo(device.dataFolder);
    // Gathered first, since rewriting puts new files into the folder that is being listed. The
    // braces stand for the end iterator.
    for (const fs::path& strip : std::set<fs::path>(fs::directory_iterator(device.dataFolder + "/texture"), {})) {
        damage.inflict(strip);
    }
    const std::string errors = playDamaged(scriptOf({"resume", "fumble 200 1 recover"}), device);
    require(errors.find("/texture/") != std::string::npos, "a line on a strip in the log");
}

void damageFont(const SavedGame& sound, const Damage& damage, const Device& device) {
    const fs::path font = fs::path(device.dataFolder) / Fonts::KOREAN;
    sound.copyTo(device.dataFolder);
    // This start unpacks the font, which has to be there before it can be read and damaged.
    play(scriptOf({"launch", "wait 1"}), device);
    const auto whole = Files::read(font);
    damage.inflict(font);

    const std::string errors = playDamaged(scriptOf({"resume", "fumble 50 1 recover"}), device);
    require(errors.find(Fonts::KOREAN) != std::string::npos, "a line on the font in the log");
    // Without it neither the story nor a hint could ever be read again.
    require(Files::read(font) == whole, "the font to be unpacked anew");
}

/// A settled state from the middle of each stage, the evening's too: a stage ends with the condition that leaves it.
std::vector<const SavedGame*> stages(const std::vector<SavedGame>& states) {
    using namespace CsvConstants;
    // Sorted by stage, so the result runs from the first stage to the last. The pointers lead into
    // states, which has to outlive them.
    std::map<int, std::vector<const SavedGame*>> byStage;
    for (const SavedGame& state : states) {
        const auto done = state.flagged(FileName::CONDITION, Keys::Condition::IS_COMPLATE);
        // The number of stage ends already done: none gives 0, and the first two give 2.
        const int stage = static_cast<int>(std::ranges::count_if(
            std::array{Conditions::Stage1Left, Conditions::Stage2Left, Conditions::GameCleared},
            [&](Conditions end) { return done.contains(std::to_string(static_cast<int>(end))); }));
        byStage[stage].push_back(&state);
    }
    std::vector<const SavedGame*> chosen;
    for (const auto& [stage, ofStage] : byStage) {
        // A file damaged while the next copy of it waits to replace it would never be read.
        const auto settled = std::find_if(ofStage.begin() + static_cast<std::ptrdiff_t>(ofStage.size() / 2),
                                          ofStage.end(), [](const SavedGame* state) { return state->isSettled(); });
        // With no settled state from the middle on, the middle one has to do. Of five states the
        // search begins at the third.
        chosen.push_back(settled != ofStage.end() ? *settled : ofStage[ofStage.size() / 2]);
    }
    return chosen;
}

} // namespace

bool damagedFiles(const Options& options) {
    using namespace CsvConstants;
    // Must outlive runTrials, since the trials refer to its states.
    const Recording recording(options.walkthrough);
    const std::vector<const SavedGame*> stageStates = stages(recording.states());
    const SavedGame& halfWay = *stageStates.at(stageStates.size() / 2);

    std::vector<Trial> trials;
    const auto add = [&](const std::string& what, const Damage& damage, std::function<void(Device)> run) {
        // A trial's number is its place in the list, so it changes when trials are put in before
        // it.
        trials.push_back({static_cast<int>(trials.size()), what + ", " + damage.name, std::move(run)});
    };
    for (std::size_t stage = 0; stage < stageStates.size(); ++stage) {
        for (const Damage* damage : {&CUT_OFF, &GARBLED, &EMPTY, &FOLDER, &UNREADABLE, &UNWRITABLE, &PADDED}) {
            for (const std::string name : {FileName::ITEM, FileName::CONDITION, HINTS, engine::Store::FILE_NAME}) {
                // The lambda copies stage, name and damage, since the loops are long over when it
                // runs; the rest is taken by reference and lives until runTrials is done.
                add("stage " + std::to_string(stage + 1) + ", " + name, *damage,
                    [&, stage, name, damage](const Device& device) {
                        damageSave(*stageStates[stage], name, *damage, options.walkthrough, device);
                    });
            }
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
    for (const Damage* damage : {&WITH_SAVES, &BOMB, &TOO_LARGE, &ONLY_MARKER, &MARKER_FOLDER, &GARBAGE, &OWN_FILES}) {
        // Only the strips are pictures.
        for (const std::string name : {"Sound.zip", "texture.zip"}) {
            if (name == "texture.zip" || damage != &GARBAGE) {
                add(name, *damage, [&, name, damage](const Device& device) {
                    damageArchive(halfWay, name, *damage, usingAll(device));
                });
            }
        }
    }
    return runTrials(trials, options).has_value();
}

} // namespace proof
