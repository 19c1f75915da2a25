#pragma once

#include "core/Items.h"
#include "scene/BaseLayer.h"

/// The window that shows one item large. An item dropped on it is offered to the one that it shows.
class ItemViewLayer final : public BaseLayer {
public:
    ItemViewLayer();
    ~ItemViewLayer() override;
    static engine::Ref<ItemViewLayer> createWithItemType(Items type);

    Items getItemType() const { return itemType_; }
    bool canMix() const;
    void mix();
    /// Flies into the item's slot.
    void close();

    void update(float seconds) override;

private:
    void initWithItemType(Items type);
    static engine::Ref<engine::ImageView> createItem(Items type);
    void takeOverScene();

    /// While one window is swapped for another there are two.
    static inline int windowCount_ = 0;

    Items itemType_ = Items::None;
    bool closing_ = false;
    engine::ImageView* item_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Node* bonusCounter_ = nullptr;
};
