#pragma once

#include "core/Conditions.h"
#include "core/Items.h"
#include "core/Records.h"
#include "core/Singleton.h"

#include <optional>
#include <vector>

/// From the first to the last, both included.
template <class Id>
struct IdRange {
    Id first;
    Id last;

    bool holds(Id id) const { return id >= first && id <= last; }
};

/// What of the tables a chapter that can be played again clears.
struct ChapterIds {
    std::vector<IdRange<Items>> items;
    std::vector<IdRange<Conditions>> conditions;
};

class ProgressManager : public Singleton<ProgressManager> {
public:
    using ConditionType = Conditions;

    /// What the evening's reset clears of the tables. Lasts as long as the process.
    static void setEvening(ChapterIds evening);

    Condition getCondition(Conditions type) const;
    /// Saves at once.
    void complateCondition(Conditions type);

    /// Starts a new game. Of what screens keep, clears what lasts a game.
    void resetAllData();
    /// Makes the evening playable again. Of what screens keep, clears what lasts until then.
    void resetGingerBread();

    /// The first hint that progress has not made obsolete, else the last; none if the table has no hints.
    std::optional<Hint> getHint() const;
    /// Where a hint that is due could be swapped for another.
    static Hint changeHint(const Hint& hint) { return hint; }
    /// Helps with the open mini-game, or else shows the current hint. Does nothing outside the play scene.
    void provideIncentive();

private:
    friend Singleton;
    ProgressManager();

    std::vector<Condition> conditions_;
};
