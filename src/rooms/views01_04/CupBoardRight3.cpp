/*
 * Matches the pictures of cord and kettle to the items' progress.
 */
#include "rooms/views01_04/CupBoardRight3.h"

void CupBoardRight3::loadLayer() {
    showIf("connect", used(Items::Cord));
    showIf("kettle", !got(Items::Kettle));
}
