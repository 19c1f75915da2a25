/*
 * Turns the cells of level tables into numbers, and picks a level that can be played. readLevel()
 * gives nothing at the first bad item. checkedLevel() passes what it read from the saved table to
 * the caller's test, and turns to the shipped table if either step refuses.
 */
#include "minigames/NumberList.h"

#include "core/Common.h"
#include "core/CsvData.h"
#include "core/CsvManager.h"
#include "engine/Log.h"

#include <charconv>

std::vector<int> numberList(const CsvData& table, std::string_view row, std::string_view column) {
    std::vector<int> numbers;
    for (const std::string& item : CsvData::getNestData(table.cell(table.getIndexByID(row), column))) {
        numbers.push_back(Ombrik::Common::stoi(item));
    }
    return numbers;
}

std::optional<Level> readLevel(const CsvData& table, std::string_view row, const std::vector<std::string>& columns) {
    const int index = table.getIndexByID(row);
    if (index < 0) {
        return std::nullopt;
    }
    Level level;
    for (const std::string& column : columns) {
        std::vector<int>& numbers = level.emplace_back();
        for (const std::string& item : CsvData::getNestData(table.cell(index, column))) {
            int number = 0;
            const char* end = item.data() + item.size();
            // from_chars stops at the first character that it can't use: "12x" gives 12 with
            // `stop` at the x, so only the comparison with `end` refuses it. An empty item gives
            // an error.
            if (const auto [stop, error] = std::from_chars(item.data(), end, number);
                error != std::errc{} || stop != end) {
                return std::nullopt;
            }
            numbers.push_back(number);
        }
    }
    return level;
}

Level checkedLevel(const CsvData& saved, const CsvData& shipped, std::string_view row,
                   const std::vector<std::string>& columns, const std::function<bool(const Level&)>& fits) {
    // `fits` sees only a level that was read in full, with one list for each column in the order
    // asked for.
    if (auto level = readLevel(saved, row, columns); level && fits(*level)) {
        return *level;
    }
    engine::logError("Level %s of %s does not fit its game, and the shipped level is played", std::string(row).c_str(),
                     saved.fileName().c_str());
    // Without a readable row there is still an empty list for each column, so front() and back()
    // work for a caller that named a column.
    return readLevel(shipped, row, columns).value_or(Level(columns.size()));
}

Level checkedLevel(const std::string& file, std::string_view row, const std::vector<std::string>& columns,
                   const std::function<bool(const Level&)>& fits) {
    return checkedLevel(*CsvManager::getInstance()->getCsvData(file), CsvData::shipped(file), row, columns, fits);
}
