#include "core/CsvData.h"

#include "core/Common.h"
#include "core/Conditions.h"
#include "core/CsvConstants.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace Ombrik::Common;

namespace {

constexpr std::string_view STORED_LINE_BREAK = "\\n";
/// Beside each saved table with flags: the table as last written.
constexpr const char* GOOD = ".good";

CsvData::Row subCsvLine(std::string line) {
    std::erase(line, '\r');
    return splitString(replaceString(line, STORED_LINE_BREAK, "\n"), ",");
}

std::string makeCsvLine(const CsvData::Row& row) {
    return replaceString(joinStrings(row, ","), "\n", STORED_LINE_BREAK);
}

bool isFlagKey(std::string_view key) {
    namespace Keys = CsvConstants::Keys;
    return key == Keys::Item::IS_GET || key == Keys::Item::IS_USE || key == Keys::Condition::IS_COMPLATE ||
           key == Keys::Hint::IS_OPEN;
}

bool isSound(const CsvData::Row& row, const CsvData::Row& keys) {
    if (row.size() != keys.size()) {
        return false;
    }
    for (size_t column = 0; column < keys.size(); ++column) {
        if (isFlagKey(keys[column]) && row[column] != "0" && row[column] != "1") {
            return false;
        }
    }
    return true;
}

std::string savedPath(const std::string& fileName) {
    return engine::files().writablePath() + fileName;
}

/// A saved copy that is so much larger than the shipped table is damaged, and only its start is read.
std::uintmax_t largestCopy(std::size_t shipped) {
    constexpr std::uintmax_t TIMES = 4;
    constexpr std::uintmax_t SPARE = 4096;
    return TIMES * shipped + SPARE;
}

std::string readData(const std::string& path) {
    return engine::Files::read(path).value_or("");
}

} // namespace

CsvData CsvData::shipped(const std::string& fileName) {
    const auto path = engine::files().find(fileName);
    return {fileName, path ? readData(*path) : ""};
}

std::unique_ptr<CsvData> CsvData::create(const std::string& fileName) {
    const auto shippedPath = engine::files().find(fileName);
    const std::string shippedContent = shippedPath ? readData(*shippedPath) : "";
    auto shipped = std::make_unique<CsvData>(fileName, shippedContent);
    const std::string path = savedPath(fileName);
    const bool mended = shipped->getCount() > 0;
    const std::uintmax_t limit =
        mended ? largestCopy(shippedContent.size()) : std::numeric_limits<std::uintmax_t>::max();
    bool tooLarge = false;
    const std::string savedContent = engine::Files::read(path, limit, tooLarge).value_or("");
    if (savedContent.empty()) {
        // It may be sound but out of reach, and must not be lost to the next save. So may what a link leads to.
        if (engine::Files::isTaken(path)) {
            const std::string copy = engine::Files::setAside(path).value_or("nowhere");
            engine::logError("%s is empty or cannot be read, and is kept at %s", fileName.c_str(), copy.c_str());
            if (auto good = shipped->goodCopy(limit)) {
                engine::log("%s is taken from its last good copy", fileName.c_str());
                good->save();
                return good;
            }
        }
        engine::log("%s:デフォルトデータ", fileName.c_str());
        return shipped;
    }

    engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    auto saved = std::make_unique<CsvData>(fileName, savedContent);
    if (mended && saved->mendFrom(*shipped, tooLarge)) {
        const std::string copy = engine::Files::setAside(path).value_or("nowhere");
        // A row from the shipped table may lose a flag whose item is spent, and leave a game that cannot be won. Even
        // a row that looks sound may have changed, so the good copy is taken whole.
        auto good = shipped->goodCopy(limit);
        const bool restored = good != nullptr;
        if (restored) {
            saved = std::move(good);
        } else {
            saved->infer();
        }
        engine::logError("%s is damaged: it is taken from %s, and a copy is kept at %s", fileName.c_str(),
                         restored ? "its last good copy" : "its sound rows and the shipped table", copy.c_str());
        saved->unsaved_ = true;
        saved->save();
    } else {
        saved->unsaved_ = saved->content() != savedContent;
    }
    return saved;
}

bool CsvData::readsWhole(const std::string& fileName, std::string_view bytes) {
    const CsvData shipped = CsvData::shipped(fileName);
    CsvData table(fileName, bytes);
    return !bytes.empty() && (shipped.getCount() == 0 || !table.mendFrom(shipped, false));
}

// This is the shipped table.
std::unique_ptr<CsvData> CsvData::goodCopy(std::uintmax_t limit) const {
    if (!hasFlags()) {
        return nullptr;
    }
    bool tooLarge = false;
    const std::string content = engine::Files::read(savedPath(fileName_) + GOOD, limit, tooLarge).value_or("");
    auto good = std::make_unique<CsvData>(fileName_, content);
    if (content.empty() || good->mendFrom(*this, tooLarge)) {
        return nullptr;
    }
    good->unsaved_ = true;
    return good;
}

bool CsvData::hasFlags() const {
    return std::ranges::any_of(keys_, isFlagKey);
}

// Conservative: only what the rest of the flags prove.
void CsvData::infer() {
    namespace Keys = CsvConstants::Keys;
    if (checkColumnNumber(Keys::Item::IS_USE) >= 0 && checkColumnNumber(Keys::Item::IS_GET) >= 0) {
        for (int row = 0; row < getCount(); ++row) {
            if (cell(row, Keys::Item::IS_USE) == "1") {
                setCell(row, Keys::Item::IS_GET, "1");
            }
        }
    }
    if (checkColumnNumber(Keys::Condition::IS_COMPLATE) < 0) {
        return;
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [later, earlier] : impliedConditions()) {
            const std::string id = std::to_string(static_cast<int>(earlier));
            const int row = getIndexByID(id);
            if (cell(getIndexByID(std::to_string(static_cast<int>(later))), Keys::Condition::IS_COMPLATE) == "1" &&
                cell(row, Keys::Condition::IS_COMPLATE) != "1") {
                setCell(row, Keys::Condition::IS_COMPLATE, "1");
                changed = true;
            }
        }
    }
}

CsvData::CsvData(std::string fileName, std::string_view content) : fileName_(std::move(fileName)) {
    setCsvData(splitString(content, "\n"));
}

void CsvData::setCsvData(const std::vector<std::string>& lines) {
    keys_ = subCsvLine(lines.front());
    for (size_t line = 1; line < lines.size(); ++line) {
        rows_.push_back(subCsvLine(lines[line]));
    }
}

// Tells whether there was anything to mend.
bool CsvData::mendFrom(const CsvData& shipped, bool damaged) {
    damaged = damaged || std::ranges::any_of(rows_, [&](const Row& row) { return row.size() > keys_.size(); });
    if (!shipped.hasFlags()) {
        // Without flags to check, the only other damage that shows is a copy that ends too soon.
        const std::string own = content();
        const std::string whole = shipped.content();
        damaged = damaged || (own != whole && whole.starts_with(own));
        if (damaged) {
            *this = shipped;
        }
        return damaged;
    }

    const bool header = keys_.front() != shipped.keys_.front() || std::ranges::any_of(shipped.keys_, [&](auto& key) {
                            return std::ranges::count(keys_, key) == 0;
                        });
    if (header) {
        keys_ = shipped.keys_;
    }
    damaged = damaged || header;
    if (std::ranges::count(shipped.keys_, CsvConstants::Keys::Hint::IS_OPEN) > 0) {
        return renewHints(shipped) || damaged;
    }
    std::vector<Row> mended;
    for (int index = 0; index < shipped.getCount(); ++index) {
        const std::string& id = shipped.rows_[index].front();
        if (id.empty()) {
            continue;
        }
        if (const int own = getIndexByID(id); own >= 0 && isSound(rows_[own], keys_)) {
            mended.push_back(rows_[own]);
            continue;
        }
        damaged = true;
        Row& row = mended.emplace_back();
        for (const std::string& key : keys_) {
            row.push_back(shipped.cell(index, key));
        }
    }
    if (damaged) {
        rows_ = std::move(mended);
    }
    return damaged;
}

// An update adds and rewords hints, so a difference alone is no damage. Tells whether a row was unsound.
bool CsvData::renewHints(const CsvData& shipped) {
    const auto isOpen = CsvConstants::Keys::Hint::IS_OPEN;
    CsvData renewed = shipped;
    bool damaged = false;
    for (int row = 0; row < getCount(); ++row) {
        if (isSound(rows_[row], keys_)) {
            renewed.setValue(rows_[row].front(), isOpen, cell(row, isOpen));
        } else if (rows_[row] != Row{""}) {
            damaged = true;
        }
    }
    *this = std::move(renewed);
    return damaged;
}

std::map<std::string, std::string> CsvData::getByID(std::string_view id) const {
    const int row = getIndexByID(id);
    if (row < 0) {
        logMissingRow(id);
        return {};
    }
    return setKeyValue(row);
}

std::map<std::string, std::string> CsvData::setKeyValue(int row) const {
    std::map<std::string, std::string> cells;
    for (const std::string& key : keys_) {
        cells.emplace(key, cell(row, key));
    }
    return cells;
}

void CsvData::logMissingRow(std::string_view id) const {
    engine::log("該当のIDが存在しません\ngetByID:%sfile :%s", std::string(id).c_str(), fileName_.c_str());
}

std::vector<std::string> CsvData::getValues(std::string_view key) const {
    std::vector<std::string> values;
    values.reserve(rows_.size());
    for (int row = 0; row < getCount(); ++row) {
        values.push_back(cell(row, key));
    }
    return values;
}

std::vector<std::string> CsvData::getNestData(std::string_view cell) {
    return splitString(cell, "|");
}

int CsvData::checkColumnNumber(std::string_view key) const {
    for (size_t column = 0; column < keys_.size(); ++column) {
        if (keys_[column] == key) {
            return static_cast<int>(column);
        }
    }
    engine::log("key = %s", std::string(key).c_str());
    return -1;
}

int CsvData::getIndexByID(std::string_view id) const {
    for (int row = 0; row < getCount(); ++row) {
        if (rows_[row].front() == id) {
            return row;
        }
    }
    return -1;
}

const std::string& CsvData::cell(int row, std::string_view key) const {
    static const std::string missing;
    const int column = checkColumnNumber(key);
    return hasCell(row, column) ? rows_[row][column] : missing;
}

bool CsvData::hasCell(int row, int column) const {
    return row >= 0 && row < getCount() && column >= 0 && column < std::ssize(rows_[row]);
}

void CsvData::setCell(int row, std::string_view key, std::string_view text) {
    const int column = checkColumnNumber(key);
    if (hasCell(row, column) && rows_[row][column] != text) {
        rows_[row][column] = text;
        unsaved_ = true;
    }
}

void CsvData::setValue(std::string_view id, std::string_view key, std::string_view text) {
    setCell(getIndexByID(id), key, text);
}

void CsvData::setValue(std::string_view id, Row row) {
    if (const int index = getIndexByID(id); index >= 0 && !row.empty()) {
        rows_[index] = std::move(row);
        unsaved_ = true;
    }
}

std::string CsvData::content() const {
    std::string text = makeCsvLine(keys_);
    for (const Row& row : rows_) {
        text += '\n';
        text += makeCsvLine(row);
    }
    return text;
}

void CsvData::save() {
    if (unsaved_) {
        keepGoodCopy();
        unsaved_ = !engine::Files::write(savedPath(fileName_), content());
    }
}

// Just before the table itself, so that a copy of the saved game taken at the table's write holds both. It need not
// reach the disk: it is checked before it is used.
void CsvData::keepGoodCopy() const {
    if (hasFlags()) {
        engine::Draft copy(savedPath(fileName_) + GOOD);
        static_cast<void>(copy.append(content()) && copy.close(false) && copy.place());
    }
}

void CsvData::saveTogether(CsvData& first, CsvData& second) {
    if (first.unsaved_ && second.unsaved_) {
        first.keepGoodCopy();
        second.keepGoodCopy();
        first.unsaved_ = second.unsaved_ = !engine::Files::writePair(savedPath(first.fileName_), first.content(),
                                                                     savedPath(second.fileName_), second.content());
    } else {
        first.save();
        second.save();
    }
}
