/*
 * Leads from the washbasin to its cabinets, stools and mirror, and shows the broken picture until
 * the mirror item is used.
 */
#include "rooms/views01_04/Washbasin4.h"

#include "rooms/views01_04/Mirror4.h"
#include "rooms/views01_04/WashbasinChair4.h"
#include "rooms/views01_04/WashbasinLeft4.h"
#include "rooms/views01_04/WashbasinRight4.h"

void Washbasin4::build() {
    opens<WashbasinLeft4>("left");
    opens<WashbasinRight4>("right");
    opens<WashbasinChair4>("chair");
    opens<Mirror4>("glass");
}

void Washbasin4::loadLayer() {
    showIf("broken", !used(Items::Mirror));
}
