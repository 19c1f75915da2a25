/*
 * Reads script files into a flat list of trimmed lines, each with its origin for error messages,
 * and splits a line into words. `append` puts the lines of an included file where the include
 * stands. `Words` consumes its line from the front and skips the blanks after each word, so what
 * is left starts at the next word or is empty.
 */
#include "replay/Script.h"

#include "engine/Files.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <utility>

namespace replay {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr int DEEPEST_INCLUDE = 16;

void append(Script& script, const std::filesystem::path& path, const std::string& includedAt, int depth) {
    const auto content = engine::Files::read(path);
    // The outermost file has depth 0, so a file that includes itself is stopped at depth 17.
    if (!content || depth > DEEPEST_INCLUDE) {
        throw Failure(includedAt + (content ? "endless include of " : "cannot read ") + path.string());
    }
    std::istringstream lines(*content);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const auto origin = path.string() + ":" + std::to_string(++number);
        // On a line of blanks alone, the search gives npos and everything is erased.
        text.erase(0, text.find_first_not_of(BLANKS));
        text.erase(text.find_last_not_of(BLANKS) + 1);
        if (Words words(text); words.take("include")) {
            // An included path is relative to the folder of the file that names it, not to the
            // working directory.
            append(script, path.parent_path() / words.text(), origin + ": ", depth + 1);
        } else if (!text.empty() && !text.starts_with('#')) {
            script.push_back({origin, text});
        }
    }
}

} // namespace

void Words::skipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(BLANKS), rest_.size()));
}

std::string Words::next(std::string_view what) {
    if (empty()) {
        throw Failure("expected " + std::string(what) + ", found the end of the line");
    }
    std::string word(rest_.substr(0, rest_.find_first_of(BLANKS)));
    rest_.remove_prefix(word.size());
    skipBlanks();
    return word;
}

float Words::nextNumber(std::string_view what) {
    const auto word = next(what);
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number must fill the whole word, so "12px" is refused.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw Failure("expected " + std::string(what) + ", found \"" + word + '"');
    }
    return number;
}

// Compares whole words, so "press" does not match "pressKey"; on a mismatch nothing is consumed.
bool Words::take(std::string_view word) {
    if (rest_.substr(0, rest_.find_first_of(BLANKS)) != word) {
        return false;
    }
    next(word);
    return true;
}

std::string Words::text() {
    // Takes the whole rest, so a following `expectEnd` passes. Quotes are dropped only as a pair,
    // which lets a text keep blanks at its ends.
    std::string text(std::exchange(rest_, {}));
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
        text = text.substr(1, text.size() - 2);
    }
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void Words::expectEnd() const {
    if (!empty()) {
        throw Failure("expected the end of the line, found \"" + std::string(rest_) + '"');
    }
}

Script readScript(const std::string& path) {
    Script script;
    append(script, path, "", 0);
    return script;
}

} // namespace replay
