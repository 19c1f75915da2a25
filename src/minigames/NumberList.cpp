#include "minigames/NumberList.h"

#include "core/Common.h"
#include "core/CsvData.h"

std::vector<int> numberList(const CsvData& table, std::string_view row, std::string_view column) {
    std::vector<int> numbers;
    for (const std::string& item : CsvData::getNestData(table.cell(table.getIndexByID(row), column))) {
        numbers.push_back(Ombrik::Common::stoi(item));
    }
    return numbers;
}
