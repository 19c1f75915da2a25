#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvData;

/// The numbers in a cell of a level table, such as "3|1|2".
std::vector<int> numberList(const CsvData& table, std::string_view row, std::string_view column);

/// A row of a level table: the numbers of each of the columns asked for.
using Level = std::vector<std::vector<int>>;

/// None unless each item of those cells is a whole number.
std::optional<Level> readLevel(const CsvData& table, std::string_view row, const std::vector<std::string>& columns);

/// The level from the saved table if `fits` takes it, else, with an error in the log, the shipped one: a saved
/// table can be damaged, and a level that does not fit can throw or never be solved.
Level checkedLevel(const CsvData& saved, const CsvData& shipped, std::string_view row,
                   const std::vector<std::string>& columns, const std::function<bool(const Level&)>& fits);
/// The same for a table of the CSV manager.
Level checkedLevel(const std::string& file, std::string_view row, const std::vector<std::string>& columns,
                   const std::function<bool(const Level&)>& fits);
