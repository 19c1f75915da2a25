/*
 * Passes a tap on to the box's own close-up.
 */
#include "rooms/views05_08/Counter8_3.h"

#include "rooms/views05_08/Box8.h"

void Counter8_3::build() {
    opens<Box8>("touch");
}
