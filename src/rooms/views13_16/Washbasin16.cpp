/*
 * Leads to the mirror, the chair and both sides of the washbasin, and shows three items until they
 * are taken.
 */
#include "rooms/views13_16/Washbasin16.h"

#include "rooms/views13_16/WashbasinChair16.h"
#include "rooms/views13_16/WashbasinLeft16.h"
#include "rooms/views13_16/WashbasinMirror16.h"
#include "rooms/views13_16/WashbasinRight16.h"

void Washbasin16::build() {
    opens<WashbasinMirror16>("mirror");
    opens<WashbasinRight16>("right");
    opens<WashbasinLeft16>("left");
    opens<WashbasinChair16>("chair");
}

void Washbasin16::loadLayer() {
    // The room's back wall tests the meat and the kettle likewise; keep both in step.
    showIf("meat", !got(Items::EveningMeat));
    showIf("kettle", !got(Items::EmptyKettle));
    showIf("bowl", !got(Items::EveningBowl));
}
