/*
 * Keeps settings in a map that is read from a JSON file once, at construction, and written back
 * whole. The setters only mark a change; flush() writes if there is one, and save() also retries a
 * failed write. A file that does not hold a JSON object is first set aside.
 */
#include "engine/Store.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

namespace {

/// The settings are a few lines. Far more is damage, and is not read.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    // Also a link that leads nowhere, which a write would replace.
    if (!Files::isTaken(path_)) {
        return;
    }
    bool tooLarge = false;
    const auto bytes = Files::read(path_, LARGEST_FILE, tooLarge);
    // Parsing without exceptions gives a discarded value on bad input, which is no object. An
    // empty text stands in for a file that is too large or could not be read, and so ends there
    // too.
    const auto saved = nlohmann::json::parse(tooLarge ? "" : bytes.value_or(""), nullptr, false);
    if (!saved.is_object()) {
        const auto copy = Files::setAside(path_);
        logError("Cannot read %s; %s", path_.c_str(), (copy ? "it is kept as " + *copy : "it is lost").c_str());
        changed_ = true;
        return;
    }
    // Values of other kinds, such as fractions and lists, are dropped, and vanish from the file
    // with the next write.
    for (const auto& [key, value] : saved.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

template <class T>
T Store::get(std::string_view key) const {
    const auto entry = values_.find(key);
    // A value of another type counts as missing: getInt() on a stored text gives 0.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
}

void Store::set(std::string_view key, Value value) {
    // The type counts too: 1 in place of true is a change.
    if (const auto entry = values_.find(key); entry == values_.end() || entry->second != value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        changed_ = true;
    }
}

bool Store::getBool(std::string_view key) const {
    return get<bool>(key);
}

int Store::getInt(std::string_view key) const {
    return get<int>(key);
}

std::string Store::getString(std::string_view key) const {
    return get<std::string>(key);
}

void Store::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Store::setInt(std::string_view key, int value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::flush() {
    // After a failure the next change tries again, so a full disk is not reported sixty times a second.
    if (std::exchange(changed_, false)) {
        unsaved_ = !write();
    }
}

void Store::save() {
    changed_ = changed_ || unsaved_;
    flush();
}

bool Store::write() {
    auto saved = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
    }
    // Bytes that are not UTF-8 are replaced, since dump() would otherwise throw.
    return Files::write(path_, saved.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

} // namespace engine
