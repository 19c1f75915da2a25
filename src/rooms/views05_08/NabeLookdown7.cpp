/*
 * Adds the way to the cooked pot to the shared setup.
 */
#include "rooms/views05_08/NabeLookdown7.h"

#include "rooms/views05_08/NabeComplate7.h"

void NabeLookdown7::build() {
    PotLookdown::build();
    opens<NabeComplate7>("center");
}
