/*
 * Links three spots of the door's close-up to close-ups of their own.
 */
#include "rooms/views01_04/Door3.h"

#include "rooms/views01_04/DoorHole3.h"
#include "rooms/views01_04/DoorKey3.h"
#include "rooms/views01_04/Suitcase3.h"

void Door3::build() {
    opens<DoorHole3>("knob");
    opens<Suitcase3>("suitcase");
    opens<DoorKey3>("touch");
}
