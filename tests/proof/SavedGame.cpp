/*
 * Reads the flags and the text of a saved game from its folder, and records the distinct states
 * that a script passes through. While the script plays, a listener waits for log lines on written
 * saves and copies the data folder into a numbered folder when its essence has changed. Once the
 * script is over, the copies are read back in order and repeats are dropped.
 */
#include "proof/SavedGame.h"

#include "core/CsvConstants.h"
#include "core/CsvData.h"
#include "core/DataManager.h"
#include "proof/Trials.h"

#include <sstream>

namespace proof {
namespace {

namespace fs = std::filesystem;

/// As against what is unpacked from the archives.
bool isSave(const fs::path& file, const fs::path& dataFolder) {
    const fs::path kind = file.extension();
    // The paths are compared as spelled, so both have to come in the same form.
    return file.parent_path() == dataFolder && (kind == ".csv" || kind == ".json" || kind == ".next");
}

bool isCounter(std::string_view line) {
    // Looks for the key as JSON writes it, in quotes with a colon right behind.
    const auto holds = [&](const std::string& key) { return line.find('"' + key + "\":") != std::string::npos; };
    return holds(DataManager::TIME) || holds(DataManager::TOUCH_COUNT);
}

} // namespace

void SavedGame::copyTo(const fs::path& folder) const {
    // Hard links share the contents, so a file must be replaced, not written in place, or the
    // other copies change with it.
    fs::copy(folder_, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

bool SavedGame::isSettled() const {
    return std::ranges::none_of(fs::directory_iterator(folder_),
                                [](const fs::path& file) { return file.extension() == ".next"; });
}

std::string SavedGame::essence() const {
    std::string essence;
    // Sorted, since a folder is listed in no fixed order and equal states must give equal text.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder_), {})) {
        essence += file.filename().string() + '\n';
        std::istringstream lines(isSave(file, folder_) ? engine::Files::read(file).value_or("") : "");
        for (std::string line; std::getline(lines, line);) {
            // With the counters of time and touches left in, saves that differ in nothing else
            // would count as new states.
            essence += isCounter(line) ? "" : line + '\n';
        }
    }
    return essence;
}

std::set<std::string> SavedGame::flagged(const std::string& table, std::string_view flag) const {
    // A missing table counts as empty and gives no flags.
    const CsvData rows(table, engine::Files::read(folder_ / table).value_or(""));
    std::set<std::string> ids;
    for (int row = 0; row < rows.getCount(); ++row) {
        if (rows.cell(row, flag) == "1") {
            ids.insert(rows.cell(row, CsvConstants::Keys::ID));
        }
    }
    return ids;
}

std::string SavedGame::describe() const {
    using namespace CsvConstants;
    std::string text;
    const auto add = [&](const std::string& verb, const std::set<std::string>& ids) {
        text += ids.empty() ? "" : "\n    given " + verb;
        for (const std::string& id : ids) {
            text += ' ' + id;
        }
    };
    add("done", flagged(FileName::CONDITION, Keys::Condition::IS_COMPLATE));
    add("got", flagged(FileName::ITEM, Keys::Item::IS_GET));
    add("used", flagged(FileName::ITEM, Keys::Item::IS_USE));
    return text.empty() ? " no flags" : text;
}

Recording::Recording(const replay::Script& script) {
    const fs::path root = fs::canonical(folder_.path());
    const fs::path data = root / "data";
    const auto snapshot = [&](int number) { return root / std::to_string(number); };

    replay::Device device{.dataFolder = data, .blind = true};
    // The listener runs in the game's processes, which can hand over nothing but files.
    device.listener = [&, next = 0, last = std::string()](engine::LogLevel, const std::string& line) mutable {
        constexpr std::string_view WROTE = "Wrote ";
        if (!line.starts_with(WROTE) || !isSave(line.substr(WROTE.size()), data)) {
            return;
        }
        const SavedGame game(data);
        if (const std::string essence = game.essence(); std::exchange(last, essence) != essence) {
            // A process may hold an older next, so numbers already taken are passed over.
            while (fs::exists(snapshot(next))) {
                ++next;
            }
            game.copyTo(snapshot(next));
        }
    };
    play(script, device);

    std::set<std::string> seen;
    for (int number = 0; fs::exists(snapshot(number)); ++number) {
        // The listener compares with the last state alone, so one that comes back later is dropped
        // here.
        if (const SavedGame state(snapshot(number)); seen.insert(state.essence()).second) {
            states_.push_back(state);
        }
    }
    if (states_.empty()) {
        throw replay::Failure("expected the game to save, found no write in its log");
    }
}

} // namespace proof
