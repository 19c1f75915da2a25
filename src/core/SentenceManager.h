#pragma once

#include "core/Languages.h"
#include "core/Sentences.h"
#include "core/Singleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Text;
}
class CsvData;

/// Texts and fonts in the device's language. English stands in until that language's font has arrived.
class SentenceManager : public Singleton<SentenceManager> {
public:
    using SentenceType = Sentences;

    /// The stored choice of script, by its key; empty before the player has chosen.
    static constexpr const char* LANGUAGE = "Language";

    /// The script that a language tag names ("zh-Hans" or "zh-Hant"), as it is stored; null for any other tag.
    static const char* scriptOf(std::string_view tag);
    /// Tells chooseScript() how to show its dialog.
    static void setScriptChooser(void (*show)());
    /// A table's cell as it is shown: "#" is a comma, and "%" starts a new paragraph.
    static std::string displayText(std::string_view cell);

    std::string getSentence(Sentences type) const;
    /// The language that the texts are shown in: the device's, or the stand-in until its fonts have arrived.
    const LanguageRow& language() const;
    /// The language's column in the sentence table, and its part of file names.
    std::string getKey() const;
    /// Whether words are typed out at the quicker pace that the English text takes.
    bool typesAtEnglishSpeed() const;
    bool haveFont() const;
    std::string getFontName() const;
    /// Asks the player to choose between the device language's scripts.
    void chooseScript();

private:
    friend Singleton;
    SentenceManager();
    ~SentenceManager();

    std::unique_ptr<CsvData> table_;
};

std::string sentence(Sentences type);
/// Gives the text that sentence, in the language's font.
void localize(engine::Text& text, Sentences type);
