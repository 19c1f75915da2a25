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
    for (const auto& [name, table] : tables_) {
        table->save();
    }
}
