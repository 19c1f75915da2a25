/*
 * Reads the answers of the locks into a map and puts them into texts in place of their quotes. All
 * answers must be read before fillIn meets a quote of them, since an unknown name throws.
 */
#include "baker/AnswerBook.h"

#include "baker/Support.h"

namespace baker {
namespace {

// Counts from 1.
std::string nth(const std::vector<std::string>& list, const std::string& number, const std::string& quote) {
    // strtoul gives 0 for text that is no number, which the range check then refuses.
    const size_t index = std::strtoul(number.c_str(), nullptr, 10);
    if (index < 1 || index > list.size()) {
        throw Error("{{" + quote + "}} has no entry " + number);
    }
    return list[index - 1];
}

} // namespace

void AnswerBook::read(std::string_view text) {
    for (const auto& line : meaningfulLines(text)) {
        const auto words = split(line, " =");
        // The first word is the name and needs at least one value after it. Names must also differ
        // between calls, since the map is kept.
        if (words.size() < 2 || !answers_.try_emplace(words[0], words.begin() + 1, words.end()).second) {
            throw Error("empty or repeated answer " + inQuotes(line));
        }
    }
}

std::string AnswerBook::fillIn(std::string_view text) const {
    std::string result;
    for (size_t open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        const size_t close = text.find("}}", open);
        if (close == text.npos) {
            throw Error("{{ is never closed");
        }
        result += text.substr(0, open);
        result += expand(std::string(text.substr(open + 2, close - open - 2)));
        // Goes on behind the quote, so braces in an expanded answer are not expanded again.
        text.remove_prefix(close + 2);
    }
    return result += text;
}

std::string AnswerBook::expand(const std::string& quote) const {
    const std::string subject = quote.substr(0, quote.find('|'));
    const auto words = split(quote.substr(subject.size()), "|");
    const size_t dot = subject.find('.');
    const auto answer = answers_.find(subject.substr(0, dot));
    if (answer == answers_.end()) {
        throw Error("unknown answer {{" + quote + "}}");
    }

    auto numbers = answer->second;
    if (dot != subject.npos) {
        numbers = {nth(numbers, subject.substr(dot + 1), quote)};
    }
    std::string result;
    for (const auto& number : numbers) {
        // With the answer 2 1 2, {{Name|left|right}} becomes "right left right",
        // {{Name.2|left|right}} becomes "left", and {{Name}} gives the numbers themselves.
        result += (result.empty() ? "" : " ") + (words.empty() ? number : nth(words, number, quote));
    }
    return result;
}

} // namespace baker
