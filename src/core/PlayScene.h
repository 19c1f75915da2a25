#pragma once

#include "core/Scene.h"

namespace engine {
struct Contact;
}
class Hint;
enum class Items;

/// What the services need of the inventory bar.
class Inventory {
public:
    virtual ~Inventory() = default;

    virtual void addItem(Items type, bool showView) = 0;
    virtual void removeItem(Items type, bool setUsed) = 0;
    virtual void setVisible(Items type, bool visible) = 0;
    virtual void hidden(bool visible) = 0;
    virtual Items getCurrentItemType() const = 0;
    virtual void resetCurrentItem() = 0;
    virtual int getCurrentItemCount() const = 0;
    virtual engine::Vec2 getItemPosition(Items type) const = 0;
    virtual void showItemViewLayer(Items type) = 0;
    virtual void closeItemViewLayer() = 0;
    virtual void loadTexture() = 0;
};

/// What the services need of the play scene.
class PlayScene : public Ombrik::Scene {
public:
    virtual Inventory& inventory() = 0;
    virtual void showButtons() = 0;
    virtual void hiddenButtons() = 0;
    virtual void setTouchBlockEnabled(bool backEnabled) = 0;
    virtual void onContactBegin(const engine::Contact& contact) = 0;

    /// Whether the top layer is a mini-game that has help to give.
    virtual bool canHelpGame() const = 0;
    /// Lets that mini-game give its help, and closes the menu.
    virtual void helpGame() = 0;
    virtual void showHint(const Hint& hint) = 0;
};
