#pragma once

#include "engine/Director.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

/// Gives what `read` makes of a JSON file on the search paths. Throws an Error that names a missing or broken one.
template <class Read>
auto readJson(const std::string& what, std::string_view file, Read read) {
    const std::optional<std::string> path = files().find(file);
    const std::optional<std::string> bytes = path ? Files::read(*path) : std::nullopt;
    if (!bytes) {
        throw Error("missing " + what + " " + std::string(file));
    }
    try {
        return read(Json::parse(*bytes));
    } catch (const Json::exception& error) {
        throw Error("broken " + what + " " + std::string(file) + ": " + error.what());
    }
}

// The JSON library finds these by their name.

inline void from_json(const Json& json, Vec2& point) { // NOLINT(readability-identifier-naming)
    point = {json.at(0), json.at(1)};
}

inline void from_json(const Json& json, Size& size) { // NOLINT(readability-identifier-naming)
    size = {json.at(0), json.at(1)};
}

inline void from_json(const Json& json, Color& color) { // NOLINT(readability-identifier-naming)
    color = {json.at(0), json.at(1), json.at(2)};
}

} // namespace engine
