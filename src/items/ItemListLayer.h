#pragma once

#include "core/Inventory.h"
#include "core/Items.h"
#include "scene/HeaderBars.h"

#include <array>

class ItemViewLayer;

/// The inventory bar draws the play scene's inventory: a tap selects an item, a second one opens its window, and a
/// drag takes it to a target.
class ItemListLayer final : public InventoryBar {
public:
    explicit ItemListLayer(Inventory& inventory) : inventory_(inventory) {}
    static engine::Ref<ItemListLayer> create(Inventory& inventory) { return engine::make<ItemListLayer>(inventory); }

    bool isSlotTouched() const override { return touched_ != nullptr; }
    void setDropOffset(engine::Vec2 offset) override { dropOffset_ = offset; }
    engine::Vec2 finger() const override { return finger_; }
    void resetItemPositions() override;
    void hideMenuButton() override { menuButton_->setVisible(false); }
    const engine::Node& menuButton() const override { return *menuButton_; }

    /// Brings the slots' pictures up to date.
    void loadTexture();
    /// Shakes the morning's phone while its reply waits to be read.
    void vib();

private:
    struct Slot {
        engine::Button* button = nullptr;
        engine::ImageView* picture = nullptr;
        engine::Vec2 home;
        float homeScale = 1;

        /// The tag names the item, for whoever looks for its slot.
        void fill(Items type) const;
        void loadPicture(const std::string& file) const;
        void light(bool lit) const;
        void sendHome() const;
    };

    void init() override;
    void draw(Inventory::Change change, Items item);
    void setItems();
    void show(const Slot& slot) const;
    Items itemIn(const Slot& slot) const;
    const Slot* slotOf(Items type) const;
    void select(const Slot& slot);
    void showItemViewLayer(Items type);

    void setupItemBtn(const Slot& slot);
    void showButton(const Slot& slot);
    void drag(const Slot& slot);
    void drop(const Slot& slot);
    void fly(const Slot& slot, const engine::Action& move, engine::Callback mix);

    Inventory& inventory_;
    Inventory::Subscription drawing_;
    std::array<Slot, Inventory::SLOT_COUNT> slots_;
    engine::Widget* menuButton_ = nullptr;
    std::weak_ptr<ItemViewLayer> window_;

    const Slot* touched_ = nullptr;
    bool dragging_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 finger_;
    engine::Vec2 dropOffset_;
};
