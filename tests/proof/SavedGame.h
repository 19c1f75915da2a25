#pragma once

#include "replay/Game.h"
#include "replay/Script.h"
#include "replay/TemporaryFolder.h"

#include <filesystem>
#include <set>

namespace proof {

/// A data folder, seen from outside the game.
class SavedGame {
public:
    explicit SavedGame(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The copy shares its files with this one, which is safe since the game replaces a file and never changes one.
    void copyTo(const std::filesystem::path& folder) const;
    /// The same for two games that differ in nothing but play time and the count of taps.
    std::string essence() const;
    /// The ids in the table whose flag is set. A damaged table gives what can be read.
    std::set<std::string> flagged(const std::string& table, std::string_view flag) const;
    /// As the `given` lines of a script.
    std::string describe() const;
    /// No file of a save is still waiting to take the place of the one before it.
    bool isSettled() const;

private:
    std::filesystem::path folder_;
};

/// Every distinct state of the saved files that a script passes through, those between the files of one save too.
class Recording {
public:
    explicit Recording(const replay::Script& script);

    const std::vector<SavedGame>& states() const { return states_; }

private:
    replay::TemporaryFolder folder_;
    std::vector<SavedGame> states_;
};

} // namespace proof
