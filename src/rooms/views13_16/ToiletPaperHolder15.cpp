/*
 * Both paper lists start at their lower end, ready to be pulled.
 */
#include "rooms/views13_16/ToiletPaperHolder15.h"

#include "engine/ScrollView.h"

void ToiletPaperHolder15::build() {
    for (const auto* list : {"ListView_1", "ListView_2"}) {
        node<engine::ListView>(list).jumpToBottom();
    }
}
