/*
 * Spends the key first, then lets timed steps run unaided: "1" at once, "2" after 2 s, the sound
 * at 2.5 s, the close at 4 s.
 */
#include "rooms/common/Keyhole.h"

void Keyhole::build() {
    accepts(key_, "touch", [this] {
        consume(key_);
        turnKey();
    });
}

void Keyhole::turnKey() {
    cutScene(6);
    animate("1", glimpse());
    animate("2", {engine::act::delay(2), glimpse()});
    after(2.5f, [] { playEffect(Sounds::DOOR_OPEN_LIGHT, 0.5f); });
    after(4, [this] { close(); });
}
