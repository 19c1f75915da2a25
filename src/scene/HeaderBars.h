#pragma once

#include "core/PlayScene.h"
#include "scene/BaseLayer.h"

/// What the play scene and the close-ups need of the inventory bar, beyond the inventory that it draws.
class InventoryBar : public BaseLayer {
public:
    /// From a touch's begin on a filled slot until its drop has been tested.
    virtual bool isSlotTouched() const = 0;
    /// Where the finger on the slot is, in world space, while a slot is touched.
    virtual engine::Vec2 finger() const = 0;
    /// How far a dropped item flies to reach its target.
    virtual void setDropOffset(engine::Vec2 offset) = 0;
    virtual void resetItemPositions() = 0;
    virtual void hideMenuButton() = 0;
    virtual const engine::Node& menuButton() const = 0;
};

/// What the play scene and the close-ups need of the counter of the collectibles.
class BonusCounter : public BaseLayer {
public:
    virtual void addGinger(Items location) = 0;
};
