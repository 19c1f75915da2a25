/*
 * Carries out the steps of progress that touch the tables: completing a condition, the two resets,
 * and choosing and showing a hint. Records are views made for the moment, whose setters change
 * memory only, so the methods that set or clear flags finish with `saveAll`. Hints are chosen by
 * reading the flags that their rows list, from `holds` through `isObsolete` to `getHint`, and
 * `provideIncentive` then marks the chosen one open and shows it.
 */
#include "core/ProgressManager.h"

#include "core/Common.h"
#include "core/CsvConstants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/KeptState.h"
#include "core/PlayScene.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "engine/Director.h"

#include <algorithm>

namespace {

// In a hint's list, the size of an id tells what it names.
constexpr int CONDITION_IDS = 2000;
// Ids below 2000 are items, from 2000 conditions and from 3000 hints: 150 asks an item, 2010 a
// condition, 3005 a hint.
constexpr int HINT_IDS = 3000;

/// A record for each row, but for the empty one that a final line break leaves.
template <class Kind>
std::vector<Kind> recordsOf(std::string_view fileName) {
    std::vector<Kind> records;
    for (const std::string& id : CsvManager::getInstance()->getCsvData(fileName)->getValues(CsvConstants::Keys::ID)) {
        if (!id.empty()) {
            records.push_back(Kind::createWithId(id));
        }
    }
    return records;
}

template <class Kind>
void resetAll(std::string_view fileName) {
    // The vector is a temporary, yet the resets reach the table, because each record writes
    // through to its row.
    for (Kind& record : recordsOf<Kind>(fileName)) {
        record.reset();
    }
}

/// What both resets clear outside the tables.
void resetState(Lifetime ended) {
    KeptState::reset(ended);
    GameManager::getInstance()->setConcentPlace("");
}

bool belongsToEvening(Items item) {
    static const std::vector<IdRange<Items>> spans = spansOf<Items>(StoryStage::Evening, DECLARED_ITEMS);
    return std::ranges::any_of(spans, [item](const IdRange<Items>& span) { return span.holds(item); });
}

bool holds(int number, std::string_view key) {
    const std::string id = std::to_string(number);
    if (number >= HINT_IDS) {
        return Hint::createWithId(id).isOpen();
    }
    if (number >= CONDITION_IDS) {
        return Condition::createWithId(id).isComplate();
    }
    const Item item = Item::createWithId(id);
    // Only items need the key, having two flags. Any key but IS_GET, an empty one included, asks
    // whether the item was used.
    return key == CsvConstants::Keys::Item::IS_GET ? item.isGet() : item.isUse();
}

// One flag that holds is enough. A hint with an empty list is never obsolete, so the search in
// `getHint` cannot get past it.
bool isObsolete(const Hint& hint) {
    const std::vector<std::string> ids = hint.getConditionIds();
    std::vector<std::string> keys = hint.getConditionKeys();
    // Pads missing keys with empty strings and drops surplus ones, so that one index serves both
    // lists.
    keys.resize(ids.size());
    for (size_t pair = 0; pair < ids.size(); ++pair) {
        if (holds(Ombrik::Common::stoi(ids[pair]), keys[pair])) {
            return true;
        }
    }
    return false;
}

} // namespace

ProgressManager::ProgressManager() {
    for (int id = FIRST_CONDITION; id <= LAST_CONDITION; ++id) {
        conditions_.push_back(Condition::createWithId(std::to_string(id)));
    }
}

Condition ProgressManager::getCondition(Conditions type) const {
    // The vector starts at FIRST_CONDITION, hence the shift; `at` throws for an id outside the
    // range. The copy returned still points at the same row, so completing or resetting it changes
    // the table.
    return conditions_.at(static_cast<int>(type) - FIRST_CONDITION);
}

void ProgressManager::complateCondition(Conditions type) {
    getCondition(type).complate();
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData() {
    // Ends what is kept for Game and for EveningOrGame; what is kept for Evening or Process stays.
    resetState(Lifetime::Game);
    engine::store().flush();
    // Clears the hint table of the language in use only, since the file name is built from its
    // key.
    resetAll<Hint>(Hint::fileName());
    resetAll<Item>(CsvConstants::FileName::ITEM);
    resetAll<Condition>(CsvConstants::FileName::CONDITION);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetGingerBread() {
    resetState(Lifetime::Evening);
    for (Item& item : recordsOf<Item>(CsvConstants::FileName::ITEM)) {
        if (belongsToEvening(static_cast<Items>(item.getItemId()))) {
            item.reset();
        }
    }
    for (const auto& [first, last] : spansOf<Conditions>(StoryStage::Evening, DECLARED_CONDITIONS)) {
        for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
            getCondition(static_cast<Conditions>(id)).reset();
        }
    }
    CsvManager::getInstance()->saveAll();
}

std::optional<Hint> ProgressManager::getHint() const {
    std::optional<Hint> last;
    for (const Hint& hint : recordsOf<Hint>(Hint::fileName())) {
        // Skipped before `last` is set, so that this row cannot become the fallback either.
        if (hint.getHintId() == Hint::KETTLE_PREFIX_ID) {
            continue;
        }
        if (!isObsolete(hint)) {
            return changeHint(hint);
        }
        last = hint;
    }
    return last;
}

void ProgressManager::provideIncentive() {
    PlayScene* scene = SceneManager::getInstance()->playScene();
    if (!scene) {
        return;
    }
    const PlayScene::Handlers& handlers = scene->handlers();
    if (ask(handlers.canHelpGame)) {
        SoundManager::getInstance()->resumeMusci();
        ask(handlers.helpGame);
    } else if (std::optional<Hint> hint = getHint()) {
        // Marked open before the handler runs, so that whatever reads the flag there finds it set.
        // An open hint can also make others obsolete, as their lists may name hint ids.
        hint->releaseHint();
        ask(handlers.showHint, *hint);
        CsvManager::getInstance()->saveAll();
    }
}
