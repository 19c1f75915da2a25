#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CsvData;

/// A view of one row of a table: it always reads what the table holds now. Setters change memory only, and the
/// caller saves. A flag is set unless its cell is "0", so all flags of a missing row are set.
class Record {
public:
    const std::string& getValue(std::string_view key) const;

protected:
    Record(std::string_view fileName, std::string_view id);

    int number() const { return number_; }
    bool flag(std::string_view key) const;
    void setFlag(std::string_view key, bool set);

private:
    CsvData* table_;
    int row_;
    int number_;
};

class Condition : public Record {
public:
    static Condition createWithId(std::string_view id);

    bool isComplate() const;
    void complate();
    void reset();

private:
    using Record::Record;
};

class Item : public Record {
public:
    static Item createWithId(std::string_view id);

    int getItemId() const { return number(); }
    bool isGet() const;
    bool isUse() const;
    void obtainItem();
    void use();
    void reset();

private:
    using Record::Record;
};

/// Stays with the hint table of the language in which it was made.
class Hint : public Record {
public:
    /// Not a hint, but the text that goes before those on the kettle while it stands on the heater.
    static constexpr int KETTLE_PREFIX_ID = 3304;

    static Hint createWithId(std::string_view id);
    /// The hint table of the current language.
    static std::string fileName();

    int getHintId() const { return number(); }
    const std::string& getHintText() const;
    /// Two parallel lists of the flags that make the hint obsolete.
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
    bool isOpen() const;
    void releaseHint();
    void reset();

private:
    using Record::Record;
};

/// Names a row of the sentence table, which has no flags.
struct Sentence {
    static Sentence createWithSentenceId(std::string id) { return {std::move(id)}; }

    std::string id;
};
