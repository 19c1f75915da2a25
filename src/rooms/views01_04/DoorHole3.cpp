/*
 * Scales the front up on a tap while a curtain leads to the next close-up, then sets the scale
 * back.
 */
#include "rooms/views01_04/DoorHole3.h"

#include "rooms/views01_04/DoorBinoculars3.h"

using namespace engine;

void DoorHole3::build() {
    onTap("touch", [this] {
        front().run(act::easeInOut(act::scaleTo(1, 2)));
        curtain([this] {
            push<DoorBinoculars3>();
            front().setScale(1.0461f);
        });
    });
}
