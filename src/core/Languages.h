#pragma once

#include "engine/Backend.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fonts {
inline constexpr const char* DEFAULT = "mgenplus-1c-regular.ttf";
inline constexpr const char* ARABIC = "Dubai-Regular.ttf";
// These three arrive in archives, and are read from the writable folder.
inline constexpr const char* KOREAN = "NanumBarunGothic.ttf";
inline constexpr const char* SIMPLIFIED = "ZCOOLQingKeHuangYou-Regular.ttf";
inline constexpr const char* TRADITIONAL = "wt011.ttf";
} // namespace Fonts

/// All that the game does differently in one language. The rows are in Languages.cpp, one for each
/// `engine::Language`; the game asks these fields, and never which language it is.
struct LanguageRow {
    /// One set of its texts, and the font that shows them.
    struct Script {
        /// Its column of Sentence.csv, and its part of file names: Hint_KEY.csv, the lettering pictures.
        const char* key;
        const char* font;
        /// Where the player chooses a script: what `--language` takes for this one, and its button in the choice.
        const char* tag = nullptr;
        const char* choice = nullptr;
    };

    engine::Language language;
    /// What `--language` takes for it; null when it takes none.
    const char* code;
    /// With two, the player chooses one at the first start, and the choice is stored.
    std::vector<Script> scripts;
    /// The archive that brings its fonts, when the game does not ship them. Its first font marks it as unpacked.
    const char* fontArchive = nullptr;
    /// A letter is a syllable or a word, so a line types out at half the pace.
    bool wideLetters = false;
    /// Of the pages that type out, before a page's own tags change it.
    float pageTextSize = 22;
    /// The language that the game was lettered in: dialogs show pictures of its words in place of texts, and the host
    /// is told so.
    bool letteringArt = false;
    /// Noodles are slurped at its table.
    bool slurps = false;
    /// The title invites to follow the game on a messenger that is used there.
    bool invitesToFollow = false;
    /// The clear scene's sentence is a picture of its own ("clear" + key); the others keep the layout's English.
    bool letteredClear = false;
    /// The consent prompt's pictures, "att_tressolin_" + this; null keeps those of the layout.
    const char* consentPictures = "en";

    bool choosesScript() const { return scripts.size() > 1; }

    static const std::vector<LanguageRow>& all();
    static const LanguageRow& of(engine::Language language);
    /// The device's.
    static const LanguageRow& device();
    /// What the game shows until a language's fonts have arrived.
    static const LanguageRow& standIn();
    /// All that `--language` takes, the scripts' tags among them.
    static std::vector<std::string> codes();
    /// The script that a tag of `--language` chooses; null for any other.
    static const Script* scriptOf(std::string_view tag);
};
