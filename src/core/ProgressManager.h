#pragma once

#include "core/Conditions.h"
#include "core/Records.h"
#include "core/Singleton.h"

#include <functional>
#include <optional>

enum class Reset { NewGame, Evening };

class ProgressManager : public Singleton<ProgressManager> {
public:
    using ConditionType = Conditions;

    /// Has a reset also clear state that is kept outside the tables. Lasts as long as the process.
    static void onReset(Reset reset, std::function<void()> callback);

    Condition getCondition(Conditions type) const;
    /// Saves at once.
    void complateCondition(Conditions type);

    /// Starts a new game.
    void resetAllData();
    /// Makes the evening playable again.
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
