/*
 * Breaks a text into lines and, if a box limits its height, shrinks it until it fits. wrap() cuts
 * the text at its line breaks, and addParagraph() fills lines greedily with the unbreakable runs
 * of splitWords(), whose rules differ for Chinese and Japanese. fit() repeats the whole wrap at
 * each smaller size, as another size may break the lines elsewhere. Without a font every width is
 * 0, so nothing wraps.
 */
#include "engine/TextLayout.h"

#include "engine/Director.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int SMALLEST_PERCENT = 70;
// From 100 to 70 that makes seven sizes at most: a font size of 40 goes 40, 38, 36 and so on to
// 28.
constexpr int SHRINK_STEP_PERCENT = 5;

constexpr std::u32string_view NEVER_FIRST = U"、。，．・：；？！ー～〜…‥々ゝゞヽヾ）］｝」』】〉》〕’”％"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view NEVER_LAST = U"（［｛「『【〈《〔‘“([{";

/// Chinese and Japanese, which have no spaces. Korean has them, and wraps as English does.
bool breaksAnywhere(char32_t c) {
    // These jamo lie inside the first range and have to be taken out; Hangul syllables start at
    // 0xAC00, outside all three.
    const bool isJamo = c >= 0x3130 && c <= 0x318F;
    return (c >= 0x2E80 && c <= 0x9FFF && !isJamo) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || NEVER_LAST.find(before) != std::u32string_view::npos) {
        return false;
    }
    if (before == ' ') {
        return true;
    }
    return (breaksAnywhere(before) || breaksAnywhere(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos;
}

/// The runs that stay on one line, each with the spaces that follow it.
std::vector<std::string> splitWords(std::string_view paragraph) {
    std::vector<std::string> words;
    char32_t before = 0;
    for (const Character& character : splitCharacters(paragraph)) {
        // 「日本」へ gives 「日, 本」 and へ, as the brackets cling to what they enclose. For the first
        // character `before` is not looked at.
        if (words.empty() || mayBreakBetween(before, character.code)) {
            words.emplace_back();
        }
        words.back() += character.bytes;
        before = character.code;
    }
    return words;
}

std::string_view trimmed(std::string_view line) {
    // For nothing but spaces find_last_not_of() gives npos, and adding 1 makes that a length of 0.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

float measure(const TextLayout& layout, std::string_view line) {
    return line.empty() || layout.fontPath.empty() ? 0 : backend().textWidth(layout.fontPath, layout.fontSize, line);
}

bool isPunctuation(char32_t c) {
    return NEVER_FIRST.find(c) != std::u32string_view::npos || NEVER_LAST.find(c) != std::u32string_view::npos;
}

/// A Chinese or Japanese paragraph should not end on a line of one character and its punctuation, so the line before
/// gives up one more, with the punctuation that clings to it, if it keeps two.
void keepLastLineCompany(TextLayout& layout, TextLayout::Line& before, TextLayout::Line& last, float width) {
    const auto isCharacter = [](const Character& c) { return !isPunctuation(c.code); };
    const std::vector<Character> ending = splitCharacters(last.text);
    const auto lone = std::ranges::find_if(ending, isCharacter);
    const std::vector<Character> previous = splitCharacters(before.text);
    if (std::ranges::count_if(ending, isCharacter) != 1 || !breaksAnywhere(lone->code) || previous.size() < 3) {
        return;
    }
    // With これは長い文 above 章。 the walk stops at 文 at once, and the lines become これは長い and 文章。
    std::size_t start = previous.size() - 1;
    while (start > 0 && !mayBreakBetween(previous[start - 1].code, previous[start].code)) {
        --start;
    }
    const auto carried = previous.begin() + static_cast<std::ptrdiff_t>(start);
    // Two characters have to stay behind, and a run of several, such as a Latin word, does not
    // move.
    if (start < 2 || std::ranges::count_if(carried, previous.end(), isCharacter) != 1) {
        return;
    }
    const auto cut = static_cast<std::size_t>(carried->bytes.data() - before.text.data());
    const std::string moved = before.text.substr(cut) + last.text;
    if (width > 0 && measure(layout, moved) > width) {
        return;
    }
    // Nothing is changed before this point, so each return above leaves both lines as they were.
    before.text.resize(cut);
    before.width = measure(layout, before.text);
    last = {moved, measure(layout, moved)};
}

void addParagraph(TextLayout& layout, std::string_view paragraph, float width) {
    const auto fits = [&](std::string_view text) { return width <= 0 || measure(layout, trimmed(text)) <= width; };
    const auto addLine = [&](std::string_view text) {
        layout.lines.push_back({std::string(text), measure(layout, text)});
    };
    if (fits(paragraph)) {
        addLine(paragraph);
        return;
    }
    const std::size_t first = layout.lines.size();
    std::string line;
    const auto append = [&](std::string_view piece) {
        // A piece too wide even for an empty line is put there all the same, as no other line
        // would hold it.
        if (!line.empty() && !fits(line + std::string(piece))) {
            addLine(trimmed(line));
            line.clear();
        }
        line += piece;
    };
    for (const std::string& word : splitWords(paragraph)) {
        if (fits(word)) {
            append(word);
            continue;
        }
        // Tells fit() to try a smaller size, at which the word may stay whole.
        layout.splitsWord = true;
        for (const Character& character : splitCharacters(word)) {
            append(character.bytes);
        }
    }
    addLine(line);
    if (layout.lines.size() - first >= 2) {
        keepLastLineCompany(layout, layout.lines[layout.lines.size() - 2], layout.lines.back(), width);
    }
}

} // namespace

TextLayout TextLayout::wrap(std::string_view text, const std::string& fontPath, float fontSize, float width) {
    TextLayout layout{.fontPath = fontPath,
                      .fontSize = fontSize,
                      .lineHeight = fontPath.empty() ? fontSize : backend().lineHeight(fontPath, fontSize)};
    // Runs once more when start is at the very end, so an empty text gives one empty line, and a
    // text that ends in a line break gets an empty last line. size() relies on there being at
    // least one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        addParagraph(layout, text.substr(start, end - start), width);
        start = end + 1;
    }
    return layout;
}

TextLayout TextLayout::fit(std::string_view text, const std::string& fontPath, float fontSize, Size box) {
    for (int percent = 100;; percent -= SHRINK_STEP_PERCENT) {
        TextLayout layout = wrap(text, fontPath, fontSize * (static_cast<float>(percent) / 100), box.width);
        if (box.height <= 0 || percent <= SMALLEST_PERCENT || (layout.fitsIn(box) && !layout.splitsWord)) {
            return layout;
        }
    }
}

Size TextLayout::size() const {
    return {std::ranges::max_element(lines, {}, &Line::width)->width, lineHeight * static_cast<float>(lines.size())};
}

bool TextLayout::fitsIn(Size box) const {
    // The leading above the first line and below the last is blank, and may reach out of the box.
    const float inkHeight = size().height - (lineHeight - fontSize);
    // Two lines of 30 at a font size of 24 count as 60 - 6 = 54. The width is not tested but left
    // to the wrapping.
    return box.height <= 0 || inkHeight <= box.height;
}

} // namespace engine
