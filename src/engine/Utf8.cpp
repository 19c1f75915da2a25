/*
 * Cuts UTF-8 text into characters whose byte views point into the caller's text, so they are valid
 * only as long as that text is.
 */
#include "engine/Utf8.h"

#include <bit>

namespace engine {

std::vector<Character> splitCharacters(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const auto announced = static_cast<std::size_t>(std::countl_one(byte(0)));
        char32_t code = byte(0) & (0x7Fu >> announced);
        std::size_t length = 1;
        for (; length < announced && length < text.size() && std::countl_one(byte(length)) == 1; ++length) {
            code = code << 6 | (byte(length) & 0x3Fu);
        }
        // Bytes E2 82 followed by a letter announce three but give two: they become one U+FFFD,
        // and the letter is read on its own.
        const bool isWhole = announced == 0 || (length == announced && length >= 2 && length <= 4);
        characters.push_back({isWhole ? code : U'\uFFFD', text.substr(0, length)});
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace engine
