/*
 * Reads a goal from a script line, then compares its flag and id with the game's records and with
 * the conditions of a hint.
 */
#include "replay/Goal.h"

#include "core/Progress.h"
#include "core/Records.h"
#include "replay/Expectations.h"

namespace replay {

// The name comes from a copy of the words, which leaves the flag and the id to be read below.
Goal::Goal(Words& words) : name_(Words(words).text()) {
    const auto flag = words.next("got, used or done");
    if (flag == "done") {
        id_ = static_cast<int>(readCondition(words));
    } else if (flag == "got" || flag == "used") {
        flag_ = flag == "got" ? Flag::Got : Flag::Used;
        id_ = static_cast<int>(readItem(words));
    } else {
        throw Failure("expected got, used or done, found \"" + flag + '"');
    }
}

bool Goal::isReached() const {
    if (flag_ == Flag::Done) {
        return done(static_cast<Conditions>(id_));
    }
    return flag_ == Flag::Got ? got(static_cast<Items>(id_)) : used(static_cast<Items>(id_));
}

bool Goal::isSubjectOf(const Hint& hint) const {
    const auto ids = hint.getConditionIds();
    const auto keys = hint.getConditionKeys();
    // Ids and keys belong together by position; what one list has beyond the other is ignored.
    for (std::size_t index = 0; index < ids.size() && index < keys.size(); ++index) {
        if (ids[index] == std::to_string(id_) && (flag_ == Flag::Got) == (keys[index] == "isGet")) {
            return true;
        }
    }
    return false;
}

} // namespace replay
