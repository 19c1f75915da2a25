#pragma once

#include "core/Items.h"
#include "core/Records.h"
#include "core/Singleton.h"
#include "engine/Geometry.h"

class Inventory;

/// The items, and the one door to the inventory of the play scene, which its bar draws.
class ItemManager : public Singleton<ItemManager> {
public:
    using ItemType = Items;

    /// Tells the tuner's picture where to find the chord that is being played: 1 to 3, or 0.
    static void setChordSource(int (*chord)());

    Item getItem(Items type) const;
    /// Some pictures change with progress.
    std::string getItemFileName(Items type) const;

    /// The play scene's inventory. Null outside the play scene, where all that follows does nothing.
    Inventory* getItemListLayer() const;
    /// Records the item as got, saves, and shows it.
    void addItem(Items type);
    /// Records a held item as used, and saves.
    void removeItem(Items type);
    void setVisible(Items type, bool visible);
    /// Shows or hides every filled slot.
    void hidden(bool visible);
    Items getCurrentItemType() const;
    void resetCurrentItemType();
    int getCurrentItemCount() const;
    engine::Vec2 getItemPosition(Items type) const;
    void showItemViewLayer(Items type);
    void closeItemViewLayer();
    /// Brings the slots' pictures up to date.
    void loadTexture();

private:
    friend Singleton;
    ItemManager();

    std::vector<Item> items_;
};
