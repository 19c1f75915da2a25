#pragma once

#include <string_view>
#include <vector>

class CsvData;

/// The numbers in a cell of a level table, such as "3|1|2".
std::vector<int> numberList(const CsvData& table, std::string_view row, std::string_view column);
