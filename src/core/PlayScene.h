#pragma once

#include "core/Inventory.h"
#include "core/Scene.h"

namespace engine {
struct Contact;
}
class Hint;

/// What the services need of the play scene. Its inventory lives as long as it does.
class PlayScene : public Ombrik::Scene {
public:
    Inventory& inventory() { return inventory_; }
    virtual void showButtons() = 0;
    virtual void hiddenButtons() = 0;
    virtual void setTouchBlockEnabled(bool backEnabled) = 0;
    virtual void onContactBegin(const engine::Contact& contact) = 0;

    /// Whether the top layer is a mini-game that has help to give.
    virtual bool canHelpGame() const = 0;
    /// Lets that mini-game give its help, and closes the menu.
    virtual void helpGame() = 0;
    virtual void showHint(const Hint& hint) = 0;

private:
    Inventory inventory_;
};
