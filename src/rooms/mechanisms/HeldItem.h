#pragma once

#include "core/Items.h"
#include "engine/Node.h"

#include <optional>

/// An item taken out of the bar and held over a close-up: its picture follows the finger, and its slot stands empty
/// meanwhile. The finger is converted through the transforms of the picture's parents, so a moved or scaled "front"
/// still holds the picture under it.
class HeldItem {
public:
    /// `layout` is the space of the finger, `grip` where the picture lies from the finger. Both nodes must outlive it.
    HeldItem(Items item, engine::Node& picture, const engine::Node& layout, engine::Vec2 grip = {});
    HeldItem(const HeldItem&) = delete;
    HeldItem& operator=(const HeldItem&) = delete;
    /// Gives the item its slot back.
    ~HeldItem();

    /// The finger, in the layout's space.
    void touch(engine::Vec2 finger);
    void letGo() { place_.reset(); }
    /// Where the picture goes, in the space of its parent: none while no finger is down.
    const std::optional<engine::Vec2>& place() const { return place_; }
    /// Shows the picture at its place when `holdable`, while the place lies in the band between the footer and the top
    /// of the screen. Whether it shows.
    bool update(bool holdable);

private:
    Items item_;
    engine::Node& picture_;
    const engine::Node& layout_;
    engine::Vec2 grip_;
    std::optional<engine::Vec2> place_;
};
