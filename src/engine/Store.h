#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Values that outlive the process. A missing key reads as false, 0 or the empty text.
/// Changes reach the disk at the end of the step, or at once with flush().
class Store {
public:
    /// In the writable folder.
    static constexpr const char* FILE_NAME = "settings.json";

    explicit Store(std::string path);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void flush();
    /// Like flush(), and tries again what failed before: for the last save before the game may end.
    void save();

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T get(std::string_view key) const;
    void set(std::string_view key, Value value);
    bool write();

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    /// The last write failed.
    bool unsaved_ = false;
};

} // namespace engine
