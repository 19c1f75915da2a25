#pragma once

#include "scene/CloseUp.h"

#include <functional>

/// A DVD player whose tray "action" is out at scale 1. The DVD "action/dvd" fades into it, the tray goes back to
/// its marker "action.rest", and the player gives way to the television: opened from the drawer under the
/// television, the drawer goes with it and the television comes; opened from the television, it closes onto it.
class DvdTray : public CloseUp {
protected:
    /// Input waits `blockTime` from the drop on; `cheer`, if any, is heard with the click.
    DvdTray(Items dvd, float blockTime, const char* cheer = nullptr)
        : dvd_(dvd), blockTime_(blockTime), cheer_(cheer) {}

    bool isTrayOut() const { return node("action").scale() == 1; }
    void slideTrayOut();
    /// Uses the DVD. Drawer and Television are the classes under and over the player.
    template <class Drawer, class Television>
    void insert() {
        insert([](const ObjectLayer* layer) { return dynamic_cast<const Drawer*>(layer) != nullptr; },
               [] { return engine::Ref<ObjectLayer>(Television::create()); });
    }

private:
    void insert(std::function<bool(const ObjectLayer*)> isDrawer, std::function<engine::Ref<ObjectLayer>()> television);

    Items dvd_;
    float blockTime_;
    const char* cheer_;
};
