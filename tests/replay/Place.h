#pragma once

#include "core/Items.h"
#include "engine/Node.h"

namespace replay {

/// Somewhere on the screen. It is looked up anew at each use, since nodes come, move and go.
class Place {
public:
    /// "name", "end/of/path", either with an offset as in "name+10,-20", or "X,Y" in design coordinates.
    explicit Place(const std::string& text);
    explicit Place(engine::Vec2 designPoint);
    /// The item's slot in the inventory bar.
    explicit Place(Items item);

    const std::string& name() const { return name_; }
    /// Null for a bare point, and while no such node is shown.
    engine::Node* node() const { return find_ ? find_() : nullptr; }
    /// Whether a touch is meant for node() itself, and not for whatever lies at a point.
    bool isNode() const { return find_ && !offset_; }
    /// In the world; none while its node is not shown.
    std::optional<engine::Vec2> location() const;

private:
    std::string name_;
    std::function<engine::Node*()> find_;
    std::optional<engine::Vec2> offset_;
};

} // namespace replay
