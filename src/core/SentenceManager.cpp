#include "core/SentenceManager.h"

#include "core/Common.h"
#include "core/CsvData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Widget.h"

using engine::Language;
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
    return tag == "zh-Hans" ? SIMPLIFIED : tag == "zh-Hant" ? TRADITIONAL : nullptr;
}

std::string SentenceManager::displayText(std::string_view cell) {
    return replaceString(replaceString(replaceString(cell, "#", ","), "%", "\n\n"), "％", "\n\n");
}

SentenceManager::SentenceManager() : table_(CsvData::create("Sentence.csv")) {}

SentenceManager::~SentenceManager() = default;

std::string SentenceManager::getSentence(Sentences type) const {
    const std::string key = getKey();
    const std::string cell = table_->getByID(Ombrik::Common::to_string(type))[key];
    // The key is empty until a Chinese player has chosen a script.
    if (cell.empty() && !key.empty()) {
        engine::logError("missing sentence %d in %s", static_cast<int>(type), key.c_str());
    }
    return displayText(cell);
}

std::string SentenceManager::getKey() const {
    switch (haveFont() ? engine::backend().language() : Language::English) {
    case Language::Japanese:
        return "Japanese";
    case Language::Korean:
        return "Korean";
    case Language::Chinese:
        return engine::store().getString(LANGUAGE);
    default:
        return "English";
    }
}

bool SentenceManager::typesAtEnglishSpeed() const {
    return getKey() == "English";
}

bool SentenceManager::haveFont() const {
    switch (engine::backend().language()) {
    case Language::Chinese:
        return hasArrived(Fonts::SIMPLIFIED) && hasArrived(Fonts::TRADITIONAL);
    case Language::Korean:
        return hasArrived(Fonts::KOREAN);
    default:
        return true;
    }
}

std::string SentenceManager::getFontName() const {
    if (engine::backend().language() == Language::Arabic) {
        return Fonts::ARABIC;
    }
    const std::string key = getKey();
    if (key == "Korean") {
        return downloaded(Fonts::KOREAN);
    }
    if (key == SIMPLIFIED) {
        return downloaded(Fonts::SIMPLIFIED);
    }
    return key == TRADITIONAL ? downloaded(Fonts::TRADITIONAL) : Fonts::DEFAULT;
}

void SentenceManager::setupChineseLanguage() {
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
