/*
 * Opens the door on a tap and leads to the heater, whose kettle it mirrors at load.
 */
#include "rooms/views13_16/MiniBarRight15.h"

#include "rooms/views13_16/IhHeater15.h"

void MiniBarRight15::build() {
    onTap("touch", [this] { open(); });
    opens<IhHeater15>("ih");
}

void MiniBarRight15::loadLayer() {
    opaqueIf("kettle", IhHeater15::showsKettle());
}

void MiniBarRight15::open() {
    hide("touch");
    reveal("open");
    playEffect(Sounds::DOOR_OPEN_LIGHT);
}
