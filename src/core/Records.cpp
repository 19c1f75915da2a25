/*
 * Reads and writes single table rows through small views that remember the table, the row's index
 * and the id as a number. The index is looked up once, in the constructor, and each later read or
 * write goes straight to the cell, so two records of one row see each other's changes. Conditions,
 * items and hints differ mainly in their file and in the column keys that they pass to `flag` and
 * `setFlag`.
 */
#include "core/Records.h"

#include "core/Common.h"
#include "core/CsvConstants.h"
#include "core/CsvManager.h"
#include "core/SentenceManager.h"

namespace Keys = CsvConstants::Keys;

Record::Record(std::string_view fileName, std::string_view id)
    : table_(CsvManager::getInstance()->getCsvData(fileName)), row_(table_->getIndexByID(id)),
      number_(Ombrik::Common::stoi(id)) {
    // The record is made even when its row is missing, and keeps the negative index.
    if (row_ < 0) {
        table_->logMissingRow(id);
    }
}

const std::string& Record::getValue(std::string_view key) const {
    return table_->cell(row_, key);
}

bool Record::flag(std::string_view key) const {
    return getValue(key) != "0";
}

void Record::setFlag(std::string_view key, bool set) {
    table_->setCell(row_, key, set ? "1" : "0");
}

Condition Condition::createWithId(std::string_view id) {
    return {CsvConstants::FileName::CONDITION, id};
}

bool Condition::isComplate() const {
    return flag(Keys::Condition::IS_COMPLATE);
}

void Condition::complate() {
    setFlag(Keys::Condition::IS_COMPLATE, true);
}

void Condition::reset() {
    setFlag(Keys::Condition::IS_COMPLATE, false);
}

Item Item::createWithId(std::string_view id) {
    return {CsvConstants::FileName::ITEM, id};
}

bool Item::isGet() const {
    return flag(Keys::Item::IS_GET);
}

bool Item::isUse() const {
    return flag(Keys::Item::IS_USE);
}

void Item::obtainItem() {
    setFlag(Keys::Item::IS_GET, true);
}

void Item::use() {
    setFlag(Keys::Item::IS_USE, true);
}

void Item::reset() {
    setFlag(Keys::Item::IS_GET, false);
    // Both flags must go: an item picked up again with its used flag still set would not count as
    // held.
    setFlag(Keys::Item::IS_USE, false);
}

Hint Hint::createWithId(std::string_view id) {
    return {fileName(), id};
}

std::string Hint::fileName() {
    // Follows the language that is shown, not the device's: "Hint_Korean.csv" once the Korean font
    // is there, "Hint_English.csv" before.
    return "Hint_" + SentenceManager::getInstance()->getKey() + ".csv";
}

const std::string& Hint::getHintText() const {
    return getValue(Keys::Hint::TEXT);
}

std::vector<std::string> Hint::getConditionIds() const {
    return CsvData::getNestData(getValue(Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    return CsvData::getNestData(getValue(Keys::Hint::CONDITION_KEY));
}

bool Hint::isOpen() const {
    return flag(Keys::Hint::IS_OPEN);
}

void Hint::releaseHint() {
    setFlag(Keys::Hint::IS_OPEN, true);
}

void Hint::reset() {
    setFlag(Keys::Hint::IS_OPEN, false);
}
