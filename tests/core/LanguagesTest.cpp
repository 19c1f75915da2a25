/*
 * Checks that each language the game offers is complete in the shipped data: texts, hints, glyphs,
 * pictures, fonts and language codes. The EveryLanguage tests run once for each Device listed at
 * INSTANTIATE_TEST_SUITE_P, after the constructor has restarted the game in that language, stored
 * the key and unpacked the fonts. EachRowHasAllThatItNames goes through the LanguageRow table
 * instead, so it covers a new row there without a new Device. The last tests cover what is shown
 * while fonts are missing, and the signs that stand for other characters in the tables.
 */
#include "core/Languages.h"
#include "core/CsvData.h"
#include "core/SentenceManager.h"
#include "engine/Utf8.h"
#include "engine/backend/CommonBackend.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>

using engine::Language;

namespace {

struct Device {
    const char* key;
    Language language;
    const char* font;
    const char* close;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Device. Without it, messages would show the bytes of the struct instead of its key.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.key;
}

SentenceManager& sentences() {
    return *SentenceManager::getInstance();
}

using Languages = GameTest;

class EveryLanguage : public GameTest, public testing::WithParamInterface<Device> {
protected:
    EveryLanguage() {
        // The fonts are all that is needed of the archives.
        putSavedFile("Sound/knife-throw1.mp3", "marker");
        putSavedFile("texture/Woodbag3 4.jpg", "marker");
        restart(GetParam().language);
        // Simplified and Traditional share Language::Chinese, so the device's language alone
        // cannot tell them apart; the stored key does.
        engine::store().setString(SentenceManager::LANGUAGE, GetParam().key);
        unpackArchives();
    }
};

} // namespace

TEST_P(EveryLanguage, HasItsColumnAndItsFont) {
    EXPECT_EQ(sentences().getKey(), GetParam().key);
    EXPECT_TRUE(sentences().getFontName().ends_with(GetParam().font));
    EXPECT_EQ(sentence(Sentences::Close), GetParam().close);
}

TEST_P(EveryLanguage, HasEveryTextAndAGlyphForEachOfItsCharacters) {
    const std::string key = GetParam().key;
    const std::string font = engine::files().find(sentences().getFontName()).value();
    ASSERT_FALSE(backend().hasGlyph(font, U'\U00013000')) << "a font that claims every character proves nothing";

    // The sentences are one table with a column for each key, while the hints are one table for
    // each key with a "text" column.
    for (const auto& [file, column] :
         {std::pair<std::string, std::string>{"Sentence.csv", key}, {"Hint_" + key + ".csv", "text"}}) {
        const CsvData table(file, shippedFile(file));
        ASSERT_GT(table.getCount(), 0);
        for (int row = 0; row < table.getCount(); ++row) {
            const std::string& id = table.cell(row, "id");
            // The glyphs are checked for the text as displayed, since the signs for commas and
            // paragraphs are never drawn themselves.
            const std::string text = SentenceManager::displayText(table.cell(row, column));
            // A row has both an id and a text or neither, so blank rows pass but a missing
            // translation does not.
            EXPECT_EQ(text.empty(), id.empty()) << file << ", row " << id;
            for (const engine::Character& character : engine::splitCharacters(text)) {
                EXPECT_TRUE(character.code == '\n' || backend().hasGlyph(font, character.code))
                    << file << ", row " << id << ": " << character.bytes;
            }
        }
    }
}

TEST_P(EveryLanguage, HasTheSameHintsForTheSameSteps) {
    const CsvData english("", shippedFile("Hint_English.csv"));
    const CsvData own("", shippedFile(std::string("Hint_") + GetParam().key + ".csv"));
    for (const char* column : {"id", "conditionId", "conditionKey"}) {
        EXPECT_EQ(own.getValues(column), english.getValues(column));
    }
    for (int row = 0; row < own.getCount(); ++row) {
        SCOPED_TRACE(own.cell(row, "id"));
        EXPECT_EQ(own.cell(row, "isOpen"), "0") << "a comma in the text shifts the cells";
        // Condition ids and keys belong together by position, so a row needs as many of the one as
        // of the other.
        EXPECT_EQ(CsvData::getNestData(own.cell(row, "conditionId")).size(),
                  CsvData::getNestData(own.cell(row, "conditionKey")).size());
    }
}

// The walkthrough sees only the first hint of each step; the solution behind a nudge has to be that step's, too.
// The tables share their conditions, so the English one stands for all.
TEST_F(Languages, EachNudgeIsFollowedByTheSolutionOfItsStep) {
    const CsvData hints("", shippedFile("Hint_English.csv"));
    for (int row = 0; row < hints.getCount(); ++row) {
        const auto ids = CsvData::getNestData(hints.cell(row, "conditionId"));
        const auto keys = CsvData::getNestData(hints.cell(row, "conditionKey"));
        if (std::ranges::find(keys, "isOpen") == keys.end()) {
            continue;
        }
        SCOPED_TRACE(hints.cell(row, "id"));
        // A nudge has exactly two conditions: that of its step, and then "isOpen".
        ASSERT_EQ(keys, (std::vector<std::string>{keys.front(), "isOpen"}));
        EXPECT_EQ(ids.back(), hints.cell(row, "id")) << "a nudge gives way once it has been read";
        // The next row has to carry the step's condition and nothing else. If hint 12 has the
        // condition ids 7 and 12, the row after it must have 7 alone.
        EXPECT_EQ(hints.cell(row + 1, "conditionId"), ids.front());
        EXPECT_EQ(hints.cell(row + 1, "conditionKey"), keys.front());
    }
}

// English is run with Language::Other, so it also shows what a device gets whose language has no
// row of its own.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage,
                         testing::Values(Device{"English", Language::Other, Fonts::DEFAULT, "Close"},
                                         Device{"Japanese", Language::Japanese, Fonts::DEFAULT, "閉じる"},
                                         Device{"Korean", Language::Korean, Fonts::KOREAN, "닫기"},
                                         Device{"Simplified", Language::Chinese, Fonts::SIMPLIFIED, "关闭"},
                                         Device{"Traditional", Language::Chinese, Fonts::TRADITIONAL, "關閉"}));

// A new row names a column, a hint table, pictures and fonts: each has to be there, and its codes have to reach it.
TEST_F(Languages, EachRowHasAllThatItNames) {
    const CsvData texts("", shippedFile("Sentence.csv"));
    const auto has = [](const std::string& name) { return engine::files().find(name).has_value(); };
    std::set<std::string> codes;
    for (const LanguageRow& row : LanguageRow::all()) {
        SCOPED_TRACE(static_cast<int>(row.language));
        // Compares addresses, so two rows for one language could not both pass.
        EXPECT_EQ(&LanguageRow::of(row.language), &row) << "one row for each language";
        ASSERT_FALSE(row.scripts.empty());
        EXPECT_LE(row.scripts.size(), 2U) << "the choice of scripts offers two";
        const auto archive =
            row.fontArchive
                ? backend().openZip(engine::files().find(std::string("archives/") + row.fontArchive).value())
                : nullptr;
        // An archive that is named but does not open is reported here, because the loop below
        // would take it for a row whose fonts lie outside any archive.
        EXPECT_EQ(archive == nullptr, row.fontArchive == nullptr);
        for (const LanguageRow::Script& script : row.scripts) {
            const std::string key = script.key;
            SCOPED_TRACE(key);
            EXPECT_GE(texts.checkColumnNumber(key), 0);
            EXPECT_TRUE(has("Hint_" + key + ".csv"));
            for (const char* prefix : {"title", "text_title_start_", "text_title_select1_", "text_title_select2_",
                                       "texi_title_restart_", "text_yes_", "text_no_"}) {
                EXPECT_TRUE(has(prefix + key + ".png")) << prefix;
            }
            // Reads as "if the row invites to follow, the picture has to exist"; the next line
            // works the same way.
            EXPECT_TRUE(!row.invitesToFollow || has("follow" + key + ".png"));
            EXPECT_TRUE(!row.letteredClear || has("clear" + key + ".png"));
            if (archive) {
                const auto entries = archive->entries();
                EXPECT_TRUE(std::ranges::any_of(entries, [&](const auto& entry) { return entry.name == script.font; }))
                    << row.fontArchive << " lacks " << script.font;
            } else {
                EXPECT_TRUE(has(script.font)) << script.font;
            }
            // The row's answer is compared with every script, so the scripts of one row have to
            // agree on having both a tag and a choice.
            EXPECT_EQ(row.choosesScript(), script.tag && script.choice);
            if (script.tag) {
                // The tag has to lead back to where it stands: to this row by its language, and to
                // this script by its key.
                EXPECT_EQ(engine::languageOf(script.tag), row.language) << script.tag;
                EXPECT_STREQ(SentenceManager::scriptOf(script.tag), script.key);
                codes.insert(script.tag);
            }
        }
        if (row.consentPictures) {
            for (const char* suffix : {".png", "_button.png", "_str1.png", "_str2.png"}) {
                EXPECT_TRUE(has(std::string("att_tressolin_") + row.consentPictures + suffix)) << suffix;
            }
        }
        if (row.code) {
            EXPECT_EQ(engine::languageOf(row.code), row.language) << "the backend knows " << row.code;
            codes.insert(row.code);
        }
    }
    const auto offered = LanguageRow::codes();
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()), codes);
    // A code offered twice would vanish in the set above and shows only in the count.
    EXPECT_EQ(offered.size(), codes.size());
    EXPECT_EQ(LanguageRow::standIn().scripts.front().key, std::string("English"));
}

TEST_F(Languages, EnglishStandsInUntilTheFontsHaveArrived) {
    restart(Language::Korean);
    EXPECT_EQ(sentence(Sentences::Close), "Close");
    EXPECT_EQ(sentences().getFontName(), Fonts::DEFAULT);
    putSavedFile(Fonts::KOREAN, "font");
    EXPECT_EQ(sentences().getKey(), "Korean");

    restart(Language::Chinese);
    putSavedFile(Fonts::SIMPLIFIED, "font");
    // Chinese has two scripts with a font each, and English stays until both files are there.
    EXPECT_EQ(sentences().getKey(), "English");
    putSavedFile(Fonts::TRADITIONAL, "font");
    EXPECT_EQ(sentence(Sentences::Close), "") << "no script has been chosen";
}

TEST_F(Languages, ArabicDevicesGetPlainEnglish) {
    restart(Language::Arabic);
    EXPECT_EQ(sentence(Sentences::Close), "Close");
    // The texts are English, but the font is the one for Arabic.
    EXPECT_EQ(sentences().getFontName(), Fonts::ARABIC);
}

TEST_F(Languages, SignsBecomeCommasAndParagraphs) {
    // A comma would end the cell in a CSV file, so "#" stands for it. The ASCII percent sign and
    // the full-width one both become an empty line.
    EXPECT_EQ(SentenceManager::displayText("a#b%c％d"), "a,b\n\nc\n\nd");
    // A number without a sentence gives an empty text and a line in the log, which the next check
    // expects to be the only one.
    EXPECT_EQ(sentence(static_cast<Sentences>(999)), "");
    EXPECT_EQ(errors, std::vector<std::string>{"missing sentence 999 in English"});
}
