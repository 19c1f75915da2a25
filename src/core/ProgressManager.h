#pragma once

#include "core/Conditions.h"
#include "core/Records.h"
#include "core/Singleton.h"

#include <optional>

class ProgressManager : public Singleton<ProgressManager> {
public:
    using ConditionType = Conditions;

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
