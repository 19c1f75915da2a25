#pragma once

#include "core/Conditions.h"
#include "core/Items.h"
#include "core/Records.h"
#include "core/Singleton.h"

#include <optional>
#include <vector>

class ProgressManager : public Singleton<ProgressManager> {
public:
    using ConditionType = Conditions;

    Condition getCondition(Conditions type) const;
    /// Saves at once.
    void complateCondition(Conditions type);

    /// Starts a new game. Of what screens keep, clears what lasts a game.
    void resetAllData();
    /// Makes the evening playable again: clears the items and steps that say they are the evening's (and the rows
    /// between them that no code names), and of what screens keep, what lasts until then.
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
