#pragma once

#include "scene/CloseUp.h"

/// An electric fan whose blades turn as "fan1", "fan2" and the fan's own picture. Once it is switched off it keeps
/// its speed for 2 s, then runs down; when it has stopped, the plug "concent" falls to the layout's marker
/// "concent.dropped" and the close-up leaves behind the curtain. It may arrive as a cut-in under an open cut-scene
/// block, which it releases as the curtain clears.
class SlowingFan : public CloseUp {
public:
    void update(float seconds) override;

protected:
    SlowingFan(Conditions switchedOff, Conditions stopped, const char* leavingSound, float volume = 1)
        : switchedOff_(switchedOff), stopped_(stopped), leavingSound_(leavingSound), volume_(volume) {}

    void build() override;

private:
    void dropPlug();
    void close();

    Conditions switchedOff_;
    Conditions stopped_;
    const char* leavingSound_;
    float volume_;
    /// Which picture the next step shows: 1, 2, or 0 for neither.
    int frame_ = 1;
    float running_ = 0;
};
