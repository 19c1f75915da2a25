#pragma once

#include "core/Items.h"
#include "scene/HeaderBars.h"

#include <array>

class ItemViewLayer;

/// The inventory bar: a tap selects an item, a second one opens its window, and a drag takes it to a target.
class ItemListLayer final : public InventoryBar {
public:
    static engine::Ref<ItemListLayer> create() { return engine::make<ItemListLayer>(); }

    void addItem(Items type, bool showView) override;
    void removeItem(Items type, bool setUsed) override;
    void setVisible(Items type, bool visible) override;
    void hidden(bool visible) override;
    Items getCurrentItemType() const override { return currentItem_; }
    void resetCurrentItem() override;
    int getCurrentItemCount() const override;
    engine::Vec2 getItemPosition(Items type) const override;
    void showItemViewLayer(Items type) override;
    void closeItemViewLayer() override;
    void loadTexture() override;

    bool isSlotTouched() const override { return touched_ != nullptr; }
    void setDropOffset(engine::Vec2 offset) override { dropOffset_ = offset; }
    void resetItemPositions() override;
    void hideMenuButton() override { menuButton_->setVisible(false); }
    const engine::Node& menuButton() const override { return *menuButton_; }

    /// Shakes the morning's phone while its reply waits to be read.
    void vib();

private:
    struct Slot {
        engine::Button* button = nullptr;
        engine::ImageView* picture = nullptr;
        engine::Vec2 home;
        float homeScale = 1;

        Items item() const { return static_cast<Items>(button->tag()); }
        bool isLit() const { return picture->opacity() == 255; }
        void fill(Items type) const;
        void loadPicture(const std::string& file) const;
        void light(bool lit) const;
        void sendHome() const;
    };

    void init() override;
    void setItems();
    /// False when the item has a slot already, or none is free.
    bool place(Items type);
    const Slot* slotOf(Items type) const;
    void select(const Slot& slot);

    void setupItemBtn(const Slot& slot);
    void showButton(const Slot& slot);
    void drag(const Slot& slot);
    void drop(const Slot& slot);
    void fly(const Slot& slot, const engine::Action& move, engine::Callback mix);

    std::array<Slot, SLOT_COUNT> slots_;
    engine::Widget* menuButton_ = nullptr;
    std::weak_ptr<ItemViewLayer> window_;
    Items currentItem_ = Items::None;

    const Slot* touched_ = nullptr;
    bool dragging_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 dropOffset_;
};
