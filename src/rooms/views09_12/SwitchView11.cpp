/*
 * Opens the switch panel and the water heater, and marks each one on the wall once its lock is
 * solved.
 */
#include "rooms/views09_12/SwitchView11.h"

#include "rooms/views09_12/Switch11.h"
#include "rooms/views09_12/WaterHeater11.h"

void SwitchView11::build() {
    opens<Switch11>("switch");
    opens<WaterHeater11>("heater");
}

void SwitchView11::loadLayer() {
    showIf("set", done(Conditions::MorningSwitchUnlocked));
    showIf("str", done(Conditions::MorningWaterHeaterUnlocked));
}
