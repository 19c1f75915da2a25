#pragma once

#include "scene/CloseUp.h"

/// What a remote control cuts in to: the flap "open" opens, "action" drops out of it to its marker "action.landed",
/// and the close-up leaves.
/// The remote holds the input meanwhile.
class AirconCutIn : public CloseUp {
public:
    void loadLayer() override;

protected:
    AirconCutIn(Items remote, Conditions started, const char* landingSound)
        : remote_(remote), started_(started), landingSound_(landingSound) {}

private:
    void blow();
    void close();

    Items remote_;
    Conditions started_;
    const char* landingSound_;
};
