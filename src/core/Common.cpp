#include "core/Common.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace Ombrik::Common {

std::string reversString(std::string_view text) {
    std::string reversed;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::string_view character = text.substr(0, lead < 0x80 ? 1 : lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4);
        reversed.insert(0, character);
        text.remove_prefix(character.size());
    }
    return reversed;
}

std::string replaceString(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return joinStrings(splitString(text, pattern), replacement);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (!separator.empty()) {
        for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            parts.emplace_back(text.substr(0, at));
            text.remove_prefix(at + separator.size());
        }
    }
    parts.emplace_back(text);
    return parts;
}

std::string joinStrings(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (&part != parts.data()) {
            joined += separator;
        }
        joined += part;
    }
    return joined;
}

std::string to_string(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

int stoi(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Something drawn pointing down, turned to point from b to a.
float getAngle(engine::Vec2 a, engine::Vec2 b) {
    return engine::rotationAlong(a - b, 90);
}

} // namespace Ombrik::Common
