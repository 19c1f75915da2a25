#pragma once

#include "scene/CloseUp.h"

/// A pot that only knocks until a hammer breaks it, in a burst of shards, and leaves the item that lay inside.
/// The layout draws "whole" and "broken", and "item" above "touch".
class BreakingPot : public CloseUp {
public:
    void loadLayer() override;

protected:
    struct Setting {
        Items hammer;
        Items inside;
        /// "touch" is never hidden, not even for the moment after a knock, and takes taps in vain once broken.
        bool touchStays = false;
    };

    explicit BreakingPot(const Setting& setting) : setting_(setting) {}
    void build() override;

private:
    bool isBroken() const { return used(setting_.hammer); }
    void knock();
    void smash();

    Setting setting_;
};
