/*
 * Resolves a written place, a design point or an inventory item to a world position, looking its
 * node up at each call.
 */
#include "replay/Place.h"

#include "replay/Screen.h"
#include "replay/Script.h"

namespace replay {

// With "name+10,-20" the last sign before the comma starts the offset, leaving the path "name".
// "10,-20" has no sign there, so the path is empty.
Place::Place(const std::string& text) : name_(text) {
    std::string path = text;
    if (const auto comma = text.find(','); comma != std::string::npos) {
        const auto sign = text.find_last_of("+-", comma);
        const auto start = sign == std::string::npos ? 0 : sign;
        // std::from_chars refuses a leading plus, so it is cut off first.
        const auto number = [](const std::string& word) {
            return Words(std::string_view(word).substr(word.starts_with('+') ? 1 : 0)).nextNumber("a coordinate");
        };
        offset_ = engine::Vec2{number(text.substr(start, comma - start)), number(text.substr(comma + 1))};
        path.resize(start);
    }
    if (!path.empty()) {
        find_ = [path] { return screen::find(path); };
    }
}

Place::Place(engine::Vec2 designPoint)
    : name_(std::to_string(std::lround(designPoint.x)) + "," + std::to_string(std::lround(designPoint.y))),
      offset_(designPoint) {}

Place::Place(Items item)
    : name_("the slot of item " + std::to_string(static_cast<int>(item))),
      find_([item] { return screen::slotOf(item); }) {}

std::optional<engine::Vec2> Place::location() const {
    const auto offset = offset_.value_or(engine::Vec2{});
    if (!find_) {
        return screen::designToWorld(offset);
    }
    // An offset from a node is added in world units, unlike a bare point.
    const auto* found = node();
    return found ? std::optional(screen::centerOf(*found) + offset) : std::nullopt;
}

} // namespace replay
