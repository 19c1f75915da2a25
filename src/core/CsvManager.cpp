#include "core/CsvManager.h"

#include <utility>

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
    // The writable folder holds this table from the first start on, whatever the language.
    CsvData::create("Hint_Japanese.csv")->save();
}

CsvData* CsvManager::getCsvData(std::string_view fileName) {
    auto found = tables_.find(fileName);
    if (found == tables_.end()) {
        found = tables_.emplace(fileName, CsvData::create(std::string(fileName))).first;
    }
    return found->second.get();
}

void CsvManager::saveAll() {
    if (batches_ > 0) {
        savePutOff_ = true;
        return;
    }
    for (const auto& [name, table] : tables_) {
        table->save();
    }
}
