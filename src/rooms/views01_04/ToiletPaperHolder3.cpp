/*
 * Starts both paper lists at their bottom end, so that the player scrolls from there.
 */
#include "rooms/views01_04/ToiletPaperHolder3.h"

#include "engine/ScrollView.h"

void ToiletPaperHolder3::build() {
    for (const auto* list : {"ListView_1", "ListView_2"}) {
        node<engine::ListView>(list).jumpToBottom();
    }
}
