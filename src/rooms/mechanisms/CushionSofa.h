#pragma once

#include "scene/CloseUp.h"

#include <vector>

/// A sofa whose cushions "sofa_1".. lift once a visit, each from its spot "touch_1"... One of them hides an item,
/// which can be taken once that cushion has risen. Every opening puts the cushions back where the layout lays them.
class CushionSofa : public CloseUp {
public:
    void loadLayer() override;

protected:
    CushionSofa(int count, int hidingCushion, Items item, const char* itemSpot)
        : count_(count), hidingCushion_(hidingCushion), item_(item), itemSpot_(itemSpot) {}

    void build() override;
    /// Whether the cushion's spot is offered at an opening.
    virtual bool canLift(int /*number*/) const { return true; }

private:
    void lift(int number);

    int count_;
    int hidingCushion_;
    Items item_;
    const char* itemSpot_;
    std::vector<float> restingY_;
};
