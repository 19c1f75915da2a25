#include "core/CsvManager.h"

#include "core/CsvConstants.h"
#include "core/PlayScene.h"
#include "core/SceneManager.h"
#include "engine/Director.h"

#include <algorithm>

#include <utility>

using CsvConstants::FileName::CONDITION;
using CsvConstants::FileName::ITEM;

CsvManager::Batch::Batch() {
    ++getInstance()->batches_;
}

CsvManager::Batch::~Batch() {
    CsvManager& store = *getInstance();
    if (--store.batches_ == 0 && std::exchange(store.savePutOff_, false)) {
        store.saveAll();
    }
}

CsvManager::CsvManager() {
    const std::string& folder = engine::files().writablePath();
    engine::Files::settlePair(folder + CONDITION, folder + ITEM,
                              [](std::string_view bytes) { return CsvData::readsWhole(ITEM, bytes); });
    fix();
}

// The writable folder holds this table from the first start on, whatever the language.
void CsvManager::fix() {
    CsvData::create("Hint_Japanese.csv")->save();
}

CsvData* CsvManager::getCsvData(std::string_view fileName) {
    const auto found = tables_.find(fileName);
    return found == tables_.end() ? createCsvData(std::string(fileName)) : found->second.get();
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    return tables_.emplace(fileName, CsvData::create(fileName)).first->second.get();
}

void CsvManager::saveAll() {
    if (batches_ > 0) {
        savePutOff_ = true;
        return;
    }
    // One step of the story often changes both, and half a step can be a dead end.
    const bool paired = tables_.contains(CONDITION) && tables_.contains(ITEM);
    if (paired) {
        CsvData::saveTogether(*tables_[CONDITION], *tables_[ITEM]);
    }
    for (const auto& [name, table] : tables_) {
        if (!paired || (name != CONDITION && name != ITEM)) {
            table->save();
        }
    }
    tellOfFailure();
}

// Each change tries again, so the player hears of it once, and again only after a save has worked in between.
void CsvManager::tellOfFailure() {
    const bool failed = std::ranges::any_of(tables_, [](const auto& table) { return !table.second->isSaved(); });
    if (!failed) {
        told_ = false;
    } else if (!told_) {
        if (PlayScene* scene = SceneManager::getInstance()->playScene()) {
            told_ = true;
            ask(scene->handlers().showSaveFailure);
        }
    }
}
