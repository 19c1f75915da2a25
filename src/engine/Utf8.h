#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

/// A byte that is not part of a whole character gives U+FFFD.
std::vector<Character> splitCharacters(std::string_view text);

} // namespace engine
