#include "rooms/mechanisms/AirconCutIn.h"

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
    animate("action", {act::delay(2), act::moveBy(1, {0, -300})});
    animate("action", {act::delay(2), act::fadeIn(0.2f), act::call([this] { close(); })});
}

void AirconCutIn::close() {
    leaveBehindCurtain(0, landingSound_);
}
