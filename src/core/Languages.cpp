/*
 * Holds one table of languages and answers lookups in it by language, by device and by script tag.
 * The table is built on first use and does not change afterwards, so the references and pointers
 * handed out stay good until the program exits. `of` is the strict lookup that `device` and
 * `standIn` go through, while `scriptOf` treats an unknown tag as an ordinary answer. `codes` and
 * `scriptOf` read the tags from the same rows, so a tag added to a row is at once both listed and
 * found.
 */
#include "core/Languages.h"

#include "engine/Director.h"

#include <algorithm>
#include <stdexcept>

using engine::Language;

const std::vector<LanguageRow>& LanguageRow::all() {
    static const std::vector<LanguageRow> rows{
        {.language = Language::English, .code = "en", .scripts = {{"English", Fonts::DEFAULT}}},
        {
            .language = Language::Japanese,
            .code = "ja",
            .scripts = {{"Japanese", Fonts::DEFAULT}},
            .wideLetters = true,
            .letteringArt = true,
            .slurps = true,
            .invitesToFollow = true,
            .consentPictures = nullptr,
        },
        {
            .language = Language::Korean,
            .code = "ko",
            .scripts = {{"Korean", Fonts::KOREAN}},
            .fontArchive = "font_korean.zip",
            .wideLetters = true,
            .invitesToFollow = true,
            .letteredClear = true,
            .consentPictures = "ko",
        },
        {
            .language = Language::Chinese,
            .code = "zh",
            .scripts = {{"Simplified", Fonts::SIMPLIFIED, "zh-Hans", "簡体"},
                        {"Traditional", Fonts::TRADITIONAL, "zh-Hant", "繁体"}},
            .fontArchive = "font.zip",
            .wideLetters = true,
            .invitesToFollow = true,
            .letteredClear = true,
        },
        // Its players read the English texts, in a font that suits their devices.
        {.language = Language::Arabic, .code = nullptr, .scripts = {{"English", Fonts::ARABIC}}, .pageTextSize = 17},
        {.language = Language::Other, .code = nullptr, .scripts = {{"English", Fonts::DEFAULT}}},
    };
    return rows;
}

const LanguageRow& LanguageRow::of(Language language) {
    const auto& rows = all();
    const auto row = std::ranges::find(rows, language, &LanguageRow::language);
    // A language without a row stops here with its number in the message, instead of quietly
    // falling back to English.
    if (row == rows.end()) {
        throw std::logic_error("no row for language " + std::to_string(static_cast<int>(language)));
    }
    return *row;
}

const LanguageRow& LanguageRow::device() {
    return of(engine::backend().language());
}

const LanguageRow& LanguageRow::standIn() {
    return of(Language::English);
}

std::vector<std::string> LanguageRow::codes() {
    std::vector<std::string> codes;
    for (const LanguageRow& row : all()) {
        // A null code must be skipped, as no string can be made from it. The rows above give en,
        // ja, ko, zh, zh-Hans, zh-Hant.
        if (row.code) {
            codes.emplace_back(row.code);
        }
        for (const Script& script : row.scripts) {
            if (script.tag) {
                codes.emplace_back(script.tag);
            }
        }
    }
    return codes;
}

const LanguageRow::Script* LanguageRow::scriptOf(std::string_view tag) {
    for (const LanguageRow& row : all()) {
        for (const Script& script : row.scripts) {
            // The null test must come first, since a string view cannot be compared with a null
            // pointer. A plain language code such as "zh" is no tag and gives null.
            if (script.tag && tag == script.tag) {
                return &script;
            }
        }
    }
    return nullptr;
}
