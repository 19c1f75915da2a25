#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Ombrik::Common {

/// Reverses UTF-8 text by characters.
std::string reversString(std::string_view text);
std::string replaceString(std::string_view text, std::string_view pattern, std::string_view replacement);
/// Never empty: the empty text gives one empty part.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
std::string joinStrings(const std::vector<std::string>& parts, std::string_view separator);

/// At most six significant digits.
std::string to_string(double value);

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T> std::string to_string(T value) {
    return std::to_string(static_cast<long long>(value));
}

/// The number that the text starts with, or 0.
int stoi(std::string_view text);

/// The direction from b to a, in degrees clockwise from straight down, 0 up to 360.
float getAngle(engine::Vec2 a, engine::Vec2 b);

} // namespace Ombrik::Common
