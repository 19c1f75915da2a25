#pragma once

#include "core/Items.h"
#include "engine/Widget.h"

/// An item in its window that does something: it combines with the selected item, or changes when tapped.
class ItemLayer : public engine::ImageView {
public:
    explicit ItemLayer(Items type);

    Items getItemType() const { return itemType; }
    /// Whether the selected item can be combined with this one now.
    virtual bool canMix() const { return false; }
    virtual void mix() {}

protected:
    void init() override;
    /// Turns into another item over a second. The exchange runs at its end, and reaches the disk in one save.
    void changeTexture(Items newType, engine::Callback exchange);

    Items itemType;
};
