/*
 * Plays the flap opening and the thing dropping out once the remote is used, then leaves. The
 * start is recorded before the 3 s wait, so a later load just shows the flap open.
 */
#include "rooms/mechanisms/AirconCutIn.h"

#include "rooms/mechanisms/Marks.h"

using namespace engine;

void AirconCutIn::loadLayer() {
    opaqueIf("open", done(started_));
    if (used(remote_) && !done(started_)) {
        complete(started_);
        after(3, [this] { blow(); });
    }
}

void AirconCutIn::blow() {
    animate("open", act::fadeIn(1));
    const Vec2 landed{node("action").x(), node<Node>(marks::LANDED).y()};
    animate("action", {act::delay(2), act::moveTo(1, landed)});
    // Runs beside the fall: it calls close() at 2.2 s, while the fall would last until 3 s.
    animate("action", {act::delay(2), act::fadeIn(0.2f), act::call([this] { close(); })});
}

void AirconCutIn::close() {
    leaveBehindCurtain(0, landingSound_);
}
