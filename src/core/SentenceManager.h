#pragma once

#include "core/Sentences.h"
#include "core/Singleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Text;
}
class CsvData;

namespace Fonts {
inline constexpr const char* DEFAULT = "mgenplus-1c-regular.ttf";
inline constexpr const char* ARABIC = "Dubai-Regular.ttf";
// These three arrive in archives, and are read from the writable folder.
inline constexpr const char* KOREAN = "NanumBarunGothic.ttf";
inline constexpr const char* SIMPLIFIED = "ZCOOLQingKeHuangYou-Regular.ttf";
inline constexpr const char* TRADITIONAL = "wt011.ttf";
} // namespace Fonts

/// Texts and fonts in the device's language. English stands in until that language's font has arrived.
class SentenceManager : public Singleton<SentenceManager> {
public:
    using SentenceType = Sentences;

    /// The stored choice of Chinese script: SIMPLIFIED, TRADITIONAL, or empty before the player has chosen.
    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* SIMPLIFIED = "Simplified";
    static constexpr const char* TRADITIONAL = "Traditional";

    /// The script that a language tag names ("zh-Hans" or "zh-Hant"), as it is stored; null for any other tag.
    static const char* scriptOf(std::string_view tag);
    /// Tells setupChineseLanguage() how to show its dialog.
    static void setScriptChooser(void (*show)());
    /// A table's cell as it is shown: "#" is a comma, and "%" starts a new paragraph.
    static std::string displayText(std::string_view cell);

    std::string getSentence(Sentences type) const;
    /// The language's column in the sentence table, and its part of file names.
    std::string getKey() const;
    /// Whether words are typed out at the quicker pace that the English text takes.
    bool typesAtEnglishSpeed() const;
    bool haveFont() const;
    std::string getFontName() const;
    /// Asks the player to choose between simplified and traditional characters.
    void setupChineseLanguage();

private:
    friend Singleton;
    SentenceManager();
    ~SentenceManager();

    std::unique_ptr<CsvData> table_;
};

std::string sentence(Sentences type);
/// Gives the text that sentence, in the language's font.
void localize(engine::Text& text, Sentences type);
