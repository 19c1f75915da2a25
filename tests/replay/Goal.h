#pragma once

#include "replay/Script.h"

class Hint;

namespace replay {

/// A flag that a stretch of a walkthrough is there to set.
class Goal {
public:
    /// Reads "got ID", "used ID" or "done ID".
    explicit Goal(Words& words);

    const std::string& name() const { return name_; }
    bool isReached() const;
    /// Whether reaching the goal is what makes the hint obsolete.
    bool isSubjectOf(const Hint& hint) const;

private:
    enum class Flag { Got, Used, Done };

    std::string name_;
    Flag flag_ = Flag::Done;
    int id_ = 0;
};

} // namespace replay
