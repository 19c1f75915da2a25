#pragma once

namespace CsvConstants {

namespace FileName {
inline constexpr const char* ITEM = "Item.csv";
inline constexpr const char* CONDITION = "Condition.csv";
} // namespace FileName

namespace Keys {
inline constexpr const char* ID = "id";

namespace Hint {
inline constexpr const char* TEXT = "text";
inline constexpr const char* CONDITION_ID = "conditionId";
inline constexpr const char* CONDITION_KEY = "conditionKey";
inline constexpr const char* IS_OPEN = "isOpen";
} // namespace Hint

namespace Item {
inline constexpr const char* IS_GET = "isGet";
inline constexpr const char* IS_USE = "isUse";
} // namespace Item

namespace Condition {
inline constexpr const char* IS_COMPLATE = "isComplate";
}
} // namespace Keys

} // namespace CsvConstants
