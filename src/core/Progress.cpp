/*
 * Answers short questions about items and conditions by passing them on to the two managers, and
 * turns names into enum values. The names come from the item and condition list macros, so a new
 * entry there can be looked up with no change here. `impliedConditions` rests on that lookup and
 * derives its pairs from naming patterns alone, so renaming a condition can silently drop a pair.
 */
#include "core/Progress.h"

#include "core/ItemManager.h"
#include "core/ProgressManager.h"

#include <map>
#include <string>

namespace {

template <class Id>
std::optional<Id> lookUp(const std::map<std::string_view, Id>& ids, std::string_view name) {
    const auto found = ids.find(name);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

bool got(Items item) {
    return ItemManager::getInstance()->getItem(item).isGet();
}

bool used(Items item) {
    return ItemManager::getInstance()->getItem(item).isUse();
}

bool held(Items item) {
    return got(item) && !used(item);
}

bool done(Conditions condition) {
    return ProgressManager::getInstance()->getCondition(condition).isComplate();
}

void complete(Conditions condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}

std::optional<Items> itemByName(std::string_view name) {
    // The keys are string literals made by the macro, so the views in the map cannot dangle.
    static const std::map<std::string_view, Items> items{
#define X(name, id, picture, stage) {#name, Items::name},
        TRESSOLIN_ITEMS(X)
#undef X
    };
    return lookUp(items, name);
}

std::optional<Conditions> conditionByName(std::string_view name) {
    static const std::map<std::string_view, Conditions> conditions{
#define X(name, id, stage) {#name, Conditions::name},
        TRESSOLIN_CONDITIONS(X)
#undef X
    };
    return lookUp(conditions, name);
}

// In each pair the later condition comes first and the earlier one that it implies second. A name
// like DoorOpened has the stem Door and is paired with DoorUnlocked, if that exists; otherwise no
// pair is made.
std::vector<std::pair<Conditions, Conditions>> impliedConditions() {
    static const std::vector<std::pair<Conditions, Conditions>> pairs = [] {
        std::vector<std::pair<Conditions, Conditions>> found;
        const auto add = [&](std::string_view later, std::string_view laterEnd, std::string_view earlierEnd) {
            if (!later.ends_with(laterEnd)) {
                return;
            }
            const std::string stem(later.substr(0, later.size() - laterEnd.size()));
            if (const auto earlier = conditionByName(stem + std::string(earlierEnd))) {
                found.emplace_back(*conditionByName(later), *earlier);
            }
        };
#define X(name, id, stage)                                                                                             \
    add(#name, "Opened", "Unlocked");                                                                                  \
    add(#name, "Solved", "RulesSeen");
        TRESSOLIN_CONDITIONS(X)
#undef X
        for (int stage = 2; const auto later = conditionByName("Stage" + std::to_string(stage) + "Left"); ++stage) {
            // The loop stops at the first missing number, so a gap would cut off the stages after
            // it. The earlier name is not checked: for stage 3 the previous round has found it,
            // and for stage 2 the list must contain Stage1Left.
            found.emplace_back(*later, *conditionByName("Stage" + std::to_string(stage - 1) + "Left"));
        }
        return found;
    }();
    return pairs;
}
