#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table: a header of keys, then rows that are addressed by their first cell.
/// There is no quoting; a line break in a cell is stored as backslash and "n".
class CsvData {
public:
    using Row = std::vector<std::string>;

    /// Reads the saved copy if there is one, else the shipped table. What a damaged copy has lost is taken from
    /// the last good copy, else from the shipped table and what the other flags imply. All of a hint table but which
    /// hints were opened comes from the shipped table.
    static std::unique_ptr<CsvData> create(const std::string& fileName);
    /// The table as the game ships it; empty if there is none.
    static CsvData shipped(const std::string& fileName);
    /// Whether these bytes, saved as the table, would be read without anything to mend.
    static bool readsWhole(const std::string& fileName, std::string_view bytes);

    CsvData(std::string fileName, std::string_view content);

    const std::string& fileName() const { return fileName_; }
    /// Empty, with a line in the log, when there is no such row.
    std::map<std::string, std::string> getByID(std::string_view id) const;
    void logMissingRow(std::string_view id) const;
    /// A whole column.
    std::vector<std::string> getValues(std::string_view key) const;
    /// The items of a cell that holds a list.
    static std::vector<std::string> getNestData(std::string_view cell);
    /// -1 when there is none.
    int checkColumnNumber(std::string_view key) const;
    /// -1 when there is none.
    int getIndexByID(std::string_view id) const;
    int getCount() const { return static_cast<int>(rows_.size()); }
    /// Empty when the row or the cell is missing.
    const std::string& cell(int row, std::string_view key) const;

    // These change memory only, and nothing where the row or the cell is missing.
    void setCell(int row, std::string_view key, std::string_view text);
    void setValue(std::string_view id, std::string_view key, std::string_view text);
    void setValue(std::string_view id, Row row);

    bool isSaved() const { return !unsaved_; }
    /// Writes the saved copy, unless it is up to date. A failure keeps the old file for the next save to replace.
    void save();
    /// Where both have changed, a stop at any moment leaves both changes or neither.
    static void saveTogether(CsvData& first, CsvData& second);

private:
    void setCsvData(const std::vector<std::string>& lines);
    std::map<std::string, std::string> setKeyValue(int row) const;
    bool hasCell(int row, int column) const;
    std::string content() const;
    /// `damaged` when it is known to be so.
    bool mendFrom(const CsvData& shipped, bool damaged);
    bool renewHints(const CsvData& shipped);
    bool hasFlags() const;
    /// Of the shipped table: the last good copy of the saved one, if it is whole.
    std::unique_ptr<CsvData> goodCopy(std::uintmax_t limit) const;
    void keepGoodCopy() const;
    /// Sets the flags that the others prove, where a damaged table has lost them.
    void infer();

    std::string fileName_;
    Row keys_;
    std::vector<Row> rows_;
    bool unsaved_ = true;
};
