/*
 * Decides in which language and font the game shows its texts, and fetches sentences from the
 * table. All of it goes through `language`, which gives the device's row only once its fonts are
 * there and the English one until then, so that texts and font change together. `getKey` turns
 * that row into a column name, and both `getSentence` and `getFontName` rest on it.
 */
#include "core/SentenceManager.h"

#include "core/Common.h"
#include "core/CsvData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Widget.h"

#include <algorithm>

using Ombrik::Common::replaceString;

namespace {

void (*scriptChooser)() = nullptr;

std::string downloaded(const char* font) {
    return engine::files().writablePath() + font;
}

bool hasArrived(const char* font) {
    return engine::Files::exists(downloaded(font));
}

} // namespace

void SentenceManager::setScriptChooser(void (*show)()) {
    scriptChooser = show;
}

const char* SentenceManager::scriptOf(std::string_view tag) {
    const LanguageRow::Script* script = LanguageRow::scriptOf(tag);
    return script ? script->key : nullptr;
}

std::string SentenceManager::displayText(std::string_view cell) {
    // Cells write a comma as # and a paragraph break as a half- or full-width percent sign: "Yes#
    // sir%Go" becomes "Yes, sir", a blank line and "Go".
    return replaceString(replaceString(replaceString(cell, "#", ","), "%", "\n\n"), "％", "\n\n");
}

SentenceManager::SentenceManager() : table_(CsvData::create("Sentence.csv")) {}

SentenceManager::~SentenceManager() = default;

std::string SentenceManager::getSentence(Sentences type) const {
    const std::string key = getKey();
    const std::string cell = table_->getByID(Ombrik::Common::to_string(type))[key];
    // The key is empty until the player has chosen a script.
    if (cell.empty() && !key.empty()) {
        engine::logError("missing sentence %d in %s", static_cast<int>(type), key.c_str());
    }
    return displayText(cell);
}

const LanguageRow& SentenceManager::language() const {
    return haveFont() ? LanguageRow::device() : LanguageRow::standIn();
}

std::string SentenceManager::getKey() const {
    const LanguageRow& row = language();
    // With two scripts the stored choice decides, and it is empty before the first one. `front`
    // needs each row to have at least one script.
    return row.choosesScript() ? engine::store().getString(LANGUAGE) : row.scripts.front().key;
}

bool SentenceManager::typesAtEnglishSpeed() const {
    return !language().wideLetters;
}

bool SentenceManager::haveFont() const {
    const LanguageRow& row = LanguageRow::device();
    // Wants the fonts of all the scripts, whichever was chosen: Chinese with one of its two files
    // still shows English.
    return !row.fontArchive ||
           std::ranges::all_of(row.scripts, [](const LanguageRow::Script& script) { return hasArrived(script.font); });
}

std::string SentenceManager::getFontName() const {
    const LanguageRow& row = language();
    const std::string key = getKey();
    for (const LanguageRow::Script& script : row.scripts) {
        if (key == script.key) {
            // A font from an archive is named by its path in the writable folder, any other by its
            // bare file name.
            return row.fontArchive ? downloaded(script.font) : script.font;
        }
    }
    // No script has been chosen yet.
    return Fonts::DEFAULT;
}

void SentenceManager::chooseScript() {
    // Without a chooser set, the call does nothing.
    if (scriptChooser) {
        scriptChooser();
    }
}

std::string sentence(Sentences type) {
    return SentenceManager::getInstance()->getSentence(type);
}

void localize(engine::Text& text, Sentences type) {
    text.setFont(SentenceManager::getInstance()->getFontName());
    text.setText(sentence(type));
}
