#pragma once

#include "core/Items.h"
#include "engine/Widget.h"
#include "scene/Timeline.h"

/// An item in its window that does something: it combines with the selected item, or changes when tapped.
class ItemLayer : public engine::ImageView, public Verbs<ItemLayer> {
public:
    void initWithItemType(Items type);

    Items getItemType() const { return itemType; }
    /// Whether the selected item can be combined with this one now.
    virtual bool canMix() const { return false; }
    /// Uses the item that canMix() has accepted.
    virtual void mix() {}
    /// The window has begun to fly back to the bar.
    virtual void onWindowClosed() {}

protected:
    /// Runs after the picture has been set, for the parts and timers of an item's own.
    virtual void build() {}
    /// A tap on the picture: combines, if the selected item fits.
    virtual void tap();

    /// Lays a layout of loose parts over the picture.
    void addOverlay(std::string_view file);
    engine::Node& part(std::string_view path) const { return overlay_->child(path); }
    template <class T>
    T& part(std::string_view path) const {
        return overlay_->child<T>(path);
    }
    /// Brings the picture up to date with the progress.
    void reloadPicture();
    /// Turns into another item over a second. The exchange runs at its end, and reaches the disk in one save.
    void changeTexture(Items newType, engine::Callback exchange = {});

    /// Unlike a layer's, this tap acts while the game-wide touch lock is set.
    static void setWidgetEvent(engine::Widget& widget, engine::Callback tap) { widget.onTap(std::move(tap)); }

    Items itemType = Items::None;

private:
    engine::Node* overlay_ = nullptr;
};

/// Gives an item class its createWithItemType().
template <class Self, class Base = ItemLayer>
class ItemClass : public Base {
public:
    using Base::Base;
    static engine::Ref<Self> createWithItemType(Items type) {
        auto item = engine::make<Self>();
        item->initWithItemType(type);
        return item;
    }
};
